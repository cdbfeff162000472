#pragma once
#include <cstdint>

namespace engine {

/// Game time. Every step advances it by the frame duration times the time scale; physics runs in
/// fixed steps of `physicsStep` seconds. Game logic reads time only from here.
struct Clock {
    static constexpr float physicsStep = 0.02f;
    /// Duration of the current frame step in game seconds (already scaled).
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    /// Game seconds since the engine started (scaled time).
    double time = 0;
    /// Number of the current step, from 1.
    std::uint64_t step = 0;
};

}  // namespace engine
