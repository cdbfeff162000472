#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"

/// The result screen. On creation it shows PONTOS, raises the profile's best score for the current
/// game when the points are higher, and on a pass (more than 6) saves the world position and pays 10
/// money units (also when the best score does not change); then it plays the pass or fail jingle
/// (AudioGanhou, AudioPerdeu) and, once the jingle is over, one line of the pass or fail list.
///
/// Where the store still copies those writes to lasting storage (a browser's), the card and the jingle
/// wait until the copy is over (at most kLongestCopy seconds), so the screen never tells of a pass that
/// a closed browser would lose. When the writes did not reach lasting storage, NaoSalvo says so.
class Score2 : public engine::ComponentOf<Score2> {
public:
    engine::Ref<engine::TextLabel> Info;
    /// The card that tells the result.
    engine::Ref<engine::SceneObject> Cartao;
    /// "This result could not be saved.", in the player's language; hidden unless so.
    engine::Ref<engine::TextLabel> NaoSalvo;
    engine::Ref<engine::AudioPlayer> Orelha;
    std::vector<engine::SoundClip> AudiosCorretos;
    std::vector<engine::SoundClip> AudiosErros;
    engine::SoundClip AudioGanhou;
    engine::SoundClip AudioPerdeu;

    static constexpr int kPassMark = 6;  ///< points above this pass
    static constexpr int kReward = 10;
    static constexpr double kLongestCopy = 3;
    static constexpr const char* kNaoSalvo =
        "This result could not be saved.|Este resultado não pôde ser salvo.|Este resultado no se pudo guardar.";

    void OnCreate() override;
    /// The continue button: back to the world (world mode) or the games menu.
    void Volta();
    /// The try-again button after a fail: the same game's title screen.
    void TentaDeNovo();

private:
    /// `unkept` is the store's count of unkept writes before this screen wrote, or nothing when it wrote
    /// nothing.
    engine::Routine Anuncia(engine::SoundClip vinheta, engine::SoundClip frase, std::optional<std::uint64_t> unkept);
};
