/*
 * Waits `Tempo` seconds in a routine, then destroys its own object.
 */
#include "world/DestroiTempo.hpp"

#include "engine/core/SceneObject.hpp"

engine::Routine DestroiTempo::Destroi() {
    co_await engine::Wait{Tempo};
    Object().Destroy();
}
