#pragma once
#include "engine/core/Component.hpp"

/// The first scene: the opening plays for 14 seconds, then the profile menu. A tap skips it, from its
/// first frame on.
class Intro : public engine::ComponentOf<Intro> {
public:
    static constexpr double kDuracao = 14;
    void OnCreate() override { StartRoutine(vai()); }
    engine::Routine vai();
    /// The tap (or the Back key) on the opening: the profile menu at once.
    void Pula();
};
