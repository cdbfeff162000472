/*
 * Checks when a new start of a clip joins a copy that is already sounding and when it gets a copy
 * of its own. Each case is a timeline of starts that the test feeds to one limiter in order: it
 * asks Joins first, and calls Started only when no copy was offered. A set of silent serials
 * stands in for the mixer's knowledge of what still sounds.
 */
#include "engine/audio/CopyLimiter.hpp"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

/// One start of a clip: when, which earlier starts have gone silent by then, and the earlier start
/// whose copy it joins (-1: it starts a copy of its own).
struct Start {
    const char* clip;
    double at;
    std::set<int> silentBefore;
    int joins;
};

struct LimitCase {
    const char* name;
    std::vector<Start> starts;
};

class CopyLimiterTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CopyLimiterTest, JoinsCloseStartsAndCapsTheCopies) {
    // The window is 0.04 seconds and the cap is 3 copies. Starts at 1, 1.03, 1.05 and 1.07 give a
    // copy, a join, a new copy and a join: 1.05 is 0.05 after the first copy, and the join at 1.03
    // did not extend its window.
    CopyLimiter limiter({0.04, 3});
    std::vector<PlayHandle> plays;
    std::set<std::uint64_t> silent;
    for (std::size_t i = 0; i < GetParam().starts.size(); ++i) {
        const Start& start = GetParam().starts[i];
        // Silence adds up over the case, so a copy once listed stays silent for the later starts.
        for (const int earlier : start.silentBefore) silent.insert(plays[static_cast<std::size_t>(earlier)].serial);
        const PlayHandle joined =
            limiter.Joins(start.clip, start.at, [&](PlayHandle play) { return !silent.count(play.serial); });
        const PlayHandle expected = start.joins < 0 ? PlayHandle{} : plays[static_cast<std::size_t>(start.joins)];
        EXPECT_EQ(joined, expected) << "start " << i;
        PlayHandle play = joined;
        if (!play.Valid()) {
            // Serials count from 1, which keeps them apart from the default handle that means no
            // copy.
            play = {i + 1};
            limiter.Started(start.clip, play, start.at);
        }
        // A joined start stores the handle it shares, so the list keeps one entry per start and
        // the case's indexes stay right.
        plays.push_back(play);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, CopyLimiterTest,
    ::testing::Values(
        LimitCase{"FourteenTogetherSoundAsOne",
                  {{"flip", 1, {}, -1}, {"flip", 1, {}, 0}, {"flip", 1.01, {}, 0}, {"flip", 1.039, {}, 0}}},
        LimitCase{"TheWindowRunsFromTheNewestCopysStart",
                  {{"flip", 1, {}, -1}, {"flip", 1.03, {}, 0}, {"flip", 1.05, {}, -1}, {"flip", 1.07, {}, 2}}},
        LimitCase{"AtMostThreeCopiesSound",
                  {{"flip", 1, {}, -1}, {"flip", 1.1, {}, -1}, {"flip", 1.2, {}, -1}, {"flip", 1.3, {}, 2}}},
        LimitCase{"ASilentCopyMakesRoom",
                  {{"flip", 1, {}, -1}, {"flip", 1.1, {}, -1}, {"flip", 1.2, {}, -1}, {"flip", 1.3, {0}, -1}}},
        LimitCase{"AStartRightAfterAStoppedCopyPlaysAgain", {{"Well done!", 1, {}, -1}, {"Well done!", 1.01, {0}, -1}}},
        LimitCase{"OtherClipsNeverJoin", {{"flip", 1, {}, -1}, {"click", 1, {}, -1}, {"pop", 1, {}, -1}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
