/*
 * Each enabling starts a new timed wait that ends by deactivating the object.
 */
#include "world/SomeDepois.hpp"

#include "engine/core/SceneObject.hpp"

engine::Routine SomeDepois::Some() {
    co_await engine::Wait{segundos};
    Object().SetActive(false);
}
