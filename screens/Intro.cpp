/*
 * Waits out the opening, then loads "Main"; a skip takes the same exit.
 */
#include "screens/Intro.hpp"

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"

engine::Routine Intro::vai() {
    co_await engine::Wait{kDuracao};
    Pula();
}

void Intro::Pula() {
    Estaticos3D::CarregaLoad();
    GetEngine().Load("Main");
}
