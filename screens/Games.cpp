/*
 * Marks the passed games and carries out the menu's buttons. ClicouGame leaves the chosen number
 * in Estaticos3D::GameAtual before it loads "Titulo". The score board opens on top of the menu.
 */
#include "screens/Games.hpp"

#include "engine/core/Engine.hpp"
#include "frame/Score2.hpp"
#include "screens/HelpPages.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"

void Games::OnCreate() {
    const auto& store = GetEngine().Store();
    for (std::size_t n = 1; n <= ListaChecks.size(); ++n)
        if (ListaChecks[n - 1])
            ListaChecks[n - 1]->SetActive(store.GetInt(StoredKeys::Game(Estaticos3D::Logado, static_cast<int>(n))) >
                                          Score2::kPassMark);
}

void Games::ClicouGame(int game) {
    Estaticos3D::CarregaLoad();
    Estaticos3D::GameAtual = game;
    GetEngine().Load("Titulo");
}

void Games::ClicouScore() { GetEngine().LoadOnTop("Pontuacao"); }

void Games::ClicouAjuda() {
    GetEngine().GetPlatform().OpenAddress(
        HelpPages::Address(GetEngine().GetResources(), HelpPages::kComoJogar, Estaticos3D::IDIOMA));
}

void Games::Volta() {
    // With "S" the menu is merely unloaded and the pause lifted, so no scene is loaded; otherwise
    // "Main" is.
    if (Estaticos3D::COM3D == "S") {
        Estaticos3D::Pausa = false;
        GetEngine().Unload("Games");
        return;
    }
    Estaticos3D::CarregaLoad();
    GetEngine().Load("Main");
}
