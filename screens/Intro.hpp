#pragma once
#include "engine/core/Component.hpp"

/// The first scene: the opening plays for 14 seconds, then the profile menu.
class Intro : public engine::ComponentOf<Intro> {
public:
    static constexpr double kDuracao = 14;
    void OnCreate() override { StartRoutine(vai()); }
    engine::Routine vai();
};
