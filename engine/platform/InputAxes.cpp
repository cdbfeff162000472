/*
 * Moves each axis value towards what is held by at most `sensitivity * dt`, without overshooting.
 */
#include "engine/platform/InputAxes.hpp"

#include <algorithm>

namespace engine {

void InputAxes::Update(float dt) {
    horizontal_.Update(sensitivity * dt);
    vertical_.Update(sensitivity * dt);
}

void InputAxes::Axis::Update(float step) {
    // At 0.6 with -1 held, the value drops to 0 before stepping.
    if (held != 0 && value * held < 0) value = 0;
    if (value < held) value = std::min(held, value + step);
    else if (value > held) value = std::max(held, value - step);
}

}  // namespace engine
