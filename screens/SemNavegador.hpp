#pragma once
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {
class Engine;
}

/// Tells the player, over whatever scene is loaded, that a page asked of the system's browser (a help
/// page) could not be shown because no browser started, and where the page is, so that a grown-up can
/// open it: the resource template "SemNavegador", a card in the player's language with the page's place
/// ("Lugar") and an OK button ("Ok", the Back key too) that closes it.
class SemNavegador {
public:
    static constexpr const char* kTemplate = "SemNavegador";
    static std::unique_ptr<engine::SceneObject> Card();

    /// After each step: shows the card for the page the platform could not open last (one card, which
    /// a later failure updates), and keeps the game stepping while a browser may still fail to start.
    void AfterStep(engine::Engine& engine);

private:
    engine::Ref<engine::SceneObject> card_;
};
