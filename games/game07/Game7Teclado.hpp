#pragma once
#include "engine/core/Component.hpp"

/// Walks the avatar (its Game7_MovePlayer) by the keyboard: pressing an arrow key, or W, A, S or D,
/// asks for that direction as the direction buttons do. Only the press asks; holding the key asks
/// nothing more.
class Game7Teclado : public engine::ComponentOf<Game7Teclado> {
public:
    void Step(float dt) override;

private:
    float horizontal_ = 0;
    float vertical_ = 0;
};
