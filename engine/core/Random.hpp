#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// The one random source of the game. Tests seed it; the app seeds it from the clock.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : generator_(seed) {}
    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    /// An integer drawn uniformly from min <= r < max (the upper bound is excluded); min when max <= min.
    int Range(int min, int max);
    /// A real number drawn uniformly from min <= r < max.
    float Range(float min, float max);

private:
    std::mt19937 generator_;
};

}  // namespace engine
