#include "backend/sdl/LruCache.hpp"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

/// Within its budget a cache still lets go of what has not been drawn for a while, so that pictures of
/// a scene that has gone do not stay in memory under a menu that sits still.
TEST(LruCacheTest, EndFrameDropsWhatWasNotUsedForAWhileEvenWithinBudget) {
    LruCache<int, int> cache(1000);
    cache.Insert(1, 10, 1);
    cache.Insert(2, 20, 1);
    for (std::uint64_t frame = 0; frame < 2 * LruCache<int, int>::kStaleFrames; ++frame) {
        ASSERT_NE(cache.Find(2), nullptr) << frame;
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
}  // namespace engine::sdl
