#include "engine/platform/InputAxes.hpp"

#include <algorithm>

namespace engine {

void InputAxes::Update(float dt) {
    if (held_ != 0 && value_ * held_ < 0) value_ = 0;
    const float step = sensitivity * dt;
    if (value_ < held_) value_ = std::min(held_, value_ + step);
    else if (value_ > held_) value_ = std::max(held_, value_ - step);
}

}  // namespace engine
