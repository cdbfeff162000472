#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// World mode's tutorial: the character choice and two explanation screens, then the world "Game".
/// A profile whose character is stored goes straight on to "Game" when the tutorial is created. With
/// `help` set it is the help scene "Help" over the world: the two explanation screens, then it unloads
/// itself. The choice is stored only at the end, so a player who leaves before the end has none.
class tuto : public engine::ComponentOf<tuto> {
public:
    /// [0] character choice, [1] first explanation, [2] second explanation.
    std::array<engine::Ref<engine::SceneObject>, 3> Telas;

private:
    std::array<std::string, 3> txtTela2{"Roller-skate along the beach and get to Starfish Bay.",
                                        "Vá patinando pela praia e chegue a Starfish Bay.",
                                        "Anda en patines a lo largo de la playa y ve hasta Starfish Bay."};
    std::array<std::string, 3> txtTela3{"Use the left hand switch to move the character. ",
                                        "Use o direcional da esquerda para movimentar o personagem. ",
                                        "Usa el direccional izquierdo para mover el personaje. "};

public:
    /// [0] the label of screen 1, [1] the label of screen 2.
    std::vector<engine::Ref<engine::TextLabel>> TxtTelas;
    /// Selection markers: [0] for "M", [1] for "F".
    std::array<engine::Ref<engine::SceneObject>, 2> Seta;
    /// The chosen character, "M" or "F" (in "Help", the stored one).
    std::string Escolhido = "M";
    /// The skater of the joystick screen: the chosen character.
    engine::Ref<engine::Picture> Patinador;

private:
    int tanatela = 0;

public:
    bool help = false;

    /// The name of the scene the tutorial ends in, and of the help scene.
    static constexpr const char* kMundo = "Game";
    static constexpr const char* kAjuda = "Help";
    /// The two characters as the screens draw them.
    static constexpr const char* kMenino = "👦";
    static constexpr const char* kMenina = "👧";

    void OnCreate() override;
    /// Shows screen `qual` (0 to 2) in the interface language; past the last screen it ends: "Help"
    /// unloads itself, the tutorial stores the choice under "Sexo_" + Logado and loads "Game".
    void MudaTela(int qual);
    /// Sets the interface language and shows the current screen again in it.
    void MudaIdi(int idioma);
    /// Chooses "M" or "F" (anything but "F" marks "M") and moves the marker.
    void Escolhe(const std::string& EleOuEla);
};
