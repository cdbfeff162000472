#pragma once
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"

/// The title screen of a mini-game: the instructions of game GameAtual in the interface language,
/// the three language buttons and the play button.
class Titulo : public engine::ComponentOf<Titulo> {
public:
    engine::Ref<engine::TextLabel> Info;

    /// The reserved profile name that sends every game to the hidden test scene (compared upper-cased).
    static const char* const kNomeTeste;

    void OnCreate() override;
    void TrocaIdioma(int idioma);
    void Vai();

private:
    void Mostra();
    static const std::array<std::string, 16> Titulos;
};
