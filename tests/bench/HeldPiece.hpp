#pragma once
// A piece held by the finger over its target and moved a little every frame, for the benchmarks of the
// games whose busiest moment is a drag.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/PointerSimulator.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace bench {

/// The centre of an object on the screen.
inline glm::vec2 Centre(Harness& game, const std::string& name) {
    glm::vec2 at{0, 0};
    std::string error;
    engine::PointerSimulator(game.Engine()).CenterOf(name, at, error);
    return at;
}

/// One game step per iteration, the finger moving 30 px to either side of `target`'s centre, with the
/// game as `setup` leaves it (a piece taken up and held).
inline void HeldPieceSteps(benchmark::State& state, Setup setup, const std::string& target) {
    Harness game;
    setup(game);
    const glm::vec2 over = Centre(game, target);
    bool left = false;
    for (auto _ : state) {
        left = !left;
        game.Engine().PostPointer({engine::PointerEvent::Kind::Move, over + glm::vec2(left ? -30.0f : 30.0f, 0)});
        game.Engine().Step(Harness::kFrame);
    }
}

}  // namespace bench
