/*
 * Checks how command-line words become an Options value or an error text, for the seed and the
 * pixel ratio, at the ends of the seed's range and outside both ranges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Options.hpp"

namespace {

std::optional<Options> Parse(std::vector<const char*> args, std::string& error) {
    // argv[0] is the program's name, so the words under test start at index 1.
    args.insert(args.begin(), "quellmoor");
    return ParseOptions(static_cast<int>(args.size()), args.data(), error);
}

TEST(OptionsTest, SeedTakesAWholeNumberThatFitsTheRandomSource) {
    std::string error;
    EXPECT_FALSE(Parse({}, error)->seed);
    EXPECT_EQ(Parse({"--seed", "7"}, error)->seed, 7u);
    EXPECT_EQ(Parse({"--seed", "4294967295"}, error)->seed, 4294967295u);
    // 4294967296 is 2^32, one past the largest 32-bit value; the twenty nines do not even fit 64
    // bits.
    for (const char* wrong : {"-1", "4294967296", "7.5", "x", "", "99999999999999999999"}) {
        EXPECT_FALSE(Parse({"--seed", wrong}, error)) << wrong;
        EXPECT_EQ(error, "--seed needs a whole number from 0 to 4294967295") << wrong;
    }
    EXPECT_FALSE(Parse({"--seed"}, error));
    EXPECT_EQ(error, "--seed needs a value (see --help)");
}

TEST(OptionsTest, PixelRatioTakesScreenPixelsToACssPixel) {
    std::string error;
    EXPECT_EQ(Parse({}, error)->pixelRatio, 1);
    EXPECT_EQ(Parse({"--pixel-ratio", "3"}, error)->pixelRatio, 3);
    EXPECT_EQ(Parse({"--pixel-ratio", "1.5"}, error)->pixelRatio, 1.5f);
    // nan is neither below 0.5 nor above 8, so a test for those two alone would let it through.
    for (const char* wrong : {"0", "0.4", "9", "-3", "x", "", "nan", "inf", "3x"}) {
        EXPECT_FALSE(Parse({"--pixel-ratio", wrong}, error)) << wrong;
        EXPECT_EQ(error, "--pixel-ratio needs the screen's pixels to a CSS pixel, from 0.5 to 8, such as 3") << wrong;
    }
}

}  // namespace
