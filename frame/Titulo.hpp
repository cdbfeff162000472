#pragma once
#include <array>
#include <string>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"

/// The title screen of a mini-game: the instructions of game GameAtual in the interface language,
/// the three language buttons and the play button. When it opens it speaks the game's spoken
/// instruction (`Instrucao`, in English whatever the interface language) through `Orelha`; `Ouvir`
/// speaks it again from the start. Without that clip it stays silent.
class Titulo : public engine::ComponentOf<Titulo> {
public:
    engine::Ref<engine::TextLabel> Info;
    engine::Ref<engine::AudioPlayer> Orelha;
    engine::SoundClip Instrucao;

    /// The reserved profile name that sends every game to the hidden test scene (compared upper-cased).
    static const char* const kNomeTeste;

    void OnCreate() override;
    void TrocaIdioma(int idioma);
    void Vai();
    void Ouvir();

private:
    void Mostra();
    static const std::array<std::string, 16> Titulos;
};
