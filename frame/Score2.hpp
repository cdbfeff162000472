#pragma once
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"

/// The result screen. On creation it shows PONTOS, raises the profile's best score for the current
/// game when the points are higher, and on a pass (more than 6) saves the world position and pays 10
/// money units (also when the best score does not change); then it plays the pass or fail jingle
/// (AudioGanhou, AudioPerdeu) and, once the jingle is over, one line of the pass or fail list.
class Score2 : public engine::ComponentOf<Score2> {
public:
    engine::Ref<engine::TextLabel> Info;
    engine::Ref<engine::AudioPlayer> Orelha;
    std::vector<engine::SoundClip> AudiosCorretos;
    std::vector<engine::SoundClip> AudiosErros;
    engine::SoundClip AudioGanhou;
    engine::SoundClip AudioPerdeu;

    static constexpr int kPassMark = 6;  ///< points above this pass
    static constexpr int kReward = 10;

    void OnCreate() override;
    /// The continue button: back to the world (world mode) or the games menu.
    void Volta();
    /// The try-again button after a fail: the same game's title screen.
    void TentaDeNovo();

private:
    engine::Routine Anuncia(engine::SoundClip vinheta, engine::SoundClip frase);
};
