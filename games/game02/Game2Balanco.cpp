#include "games/game02/Game2Balanco.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

void Game2Balanco::Step(float dt) {
    constexpr float kVolta = 6.2831853f;
    tempo_ = std::fmod(tempo_ + dt, periodo);
    Object().transform.SetLocalEuler({0, 0, graus * std::sin(kVolta * (tempo_ + fase) / periodo)});
    GetEngine().KeepStepping();
}
