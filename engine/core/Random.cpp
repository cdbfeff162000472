/*
 * Draws from half-open ranges; an empty or reversed range yields min without advancing the
 * generator.
 */
#include "engine/core/Random.hpp"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends: Range(0, 3) draws from 0 to 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(generator_);
}

}  // namespace engine
