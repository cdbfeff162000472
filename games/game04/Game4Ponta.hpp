#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "games/game04/Game4_Taco.hpp"

/// The cue's tip, a small body at the end of the cue: touching the cue ball, it tells the cue
/// (Game4_Taco::Golpeia), which rolls the ball when it is striking.
class Game4Ponta : public engine::ComponentOf<Game4Ponta> {
public:
    engine::Ref<Game4_Taco> taco;

    void OnTriggerEnter(engine::SceneObject& other) override { Toca(other); }
    void OnTriggerStay(engine::SceneObject& other) override { Toca(other); }

private:
    void Toca(const engine::SceneObject& other) {
        if (taco && taco->Bola.get() == &other) taco->Golpeia();
    }
};
