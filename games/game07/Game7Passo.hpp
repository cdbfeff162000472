#pragma once
#include "engine/core/Component.hpp"

/// The avatar's steps: while it walks (its Game7_MovePlayer has a direction) its picture, the child
/// "Figura", hops `altura` maze units `porSegundo` times a second by its Animator's clock; standing,
/// it rests on the floor.
class Game7Passo : public engine::ComponentOf<Game7Passo> {
public:
    float altura = 8;
    float porSegundo = 3;

    void Step(float dt) override;
};
