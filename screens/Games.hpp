#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

/// The games menu: sixteen game buttons, a check mark per game the profile has passed (best score
/// above 6), the score board button, the help button (how to play, in the player's language) and the
/// back button.
class Games : public engine::ComponentOf<Games> {
public:
    std::vector<engine::Ref<engine::SceneObject>> ListaChecks;  ///< check mark of game n at n - 1

    void OnCreate() override;
    void ClicouGame(int game);
    void ClicouScore();
    /// Opens the how-to-play page in the interface language in the system's browser.
    void ClicouAjuda();
    void Volta();
};
