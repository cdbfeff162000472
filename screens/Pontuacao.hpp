#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// The score board, loaded on top of the scene that opens it: the profile's best score in each game,
/// their total and the student name, filled on creation. It closes itself, and can share a picture of
/// itself through the platform's share facility.
class Pontuacao : public engine::ComponentOf<Pontuacao> {
public:
    std::vector<engine::Ref<engine::TextLabel>> ListaChecks;  ///< score label of game n at n - 1
    engine::Ref<engine::TextLabel> Tot;
    engine::Ref<engine::TextLabel> TxtNome;

private:
    int Total = 0;

public:
    std::vector<engine::Ref<engine::SceneObject>> Bts;  ///< [0] share, [1] close: hidden in the picture
    /// Star of game n at n - 1, shown when its best score passes.
    std::vector<engine::Ref<engine::SceneObject>> Estrelas;
    /// Tells the player where the picture went, or why there is none.
    engine::Ref<engine::TextLabel> Aviso;

    /// The board's title, "English|Português|Español"; also on the buttons that open it.
    static constexpr const char* kTitulo = "My scores|Minhas pontuações|Mis puntuaciones";
    /// The text handed to the share facility with the picture.
    static constexpr const char* kTextoCompartilhado = "My Score - Quellmoor";
    /// How long the buttons stay hidden before and after the picture, so that it does not show them.
    static constexpr double kEsperaFoto = 0.1;

    void OnCreate() override;
    void ClicouVoltar();
    void ClicouComp();
    /// Hides the buttons, takes the picture once a frame without them is on screen, shares it and shows
    /// the buttons again (also when there is no picture).
    engine::Routine Compartilhar();

private:
    void MostraBotoes(bool mostra);
    /// Captures and shares; returns what the player is told.
    std::string FotografaECompartilha();
};
