/*
 * Checks the length in seconds that is read from a WAV file's headers, and that damaged or
 * unsupported files give no result. The cases put files together from byte builders, so each can
 * break one piece: the form, the chunk order, a size or a format field. A single parameterized
 * test writes the bytes to a temporary folder, reads them back and compares the outcome with the
 * expected length or with its absence.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/WavInfo.hpp"
#include "tests/engine/audio/WavBytes.hpp"
#include "tests/engine/resource/TempFolder.hpp"

namespace {

using namespace wavbytes;

/// A data chunk whose header claims `claimed` bytes but holds only `held`.
std::string ShortData(std::uint32_t claimed, std::size_t held) {
    return "data" + Le(claimed, 4) + std::string(held, '\0');
}

/// IMA ADPCM as sox writes it: 4-bit samples in blocks of `align` bytes that hold `frames` frames each,
/// the block's frame count in the format's extension.
std::string AdpcmFmt(int channels, int rate, int align, int frames, bool extension = true) {
    // The byte rate is frames a second times bytes a block over frames a block, so 22050 * 512 /
    // 1017 gives 11100 in whole numbers. Zero frames would divide by zero, so that case writes a
    // rate of 0.
    const std::string common = Le(0x11, 2) + Le(channels, 2) + Le(rate, 4) + Le(frames ? rate * align / frames : 0, 4) +
                               Le(align, 2) + Le(4, 2);
    // The extension is its own size, 2, followed by the frame count. Without it the chunk ends
    // after the bit depth.
    return Chunk("fmt ", extension ? common + Le(2, 2) + Le(frames, 2) : common);
}

struct WavCase {
    const char* name;
    std::string bytes;
    // Empty when the reader must refuse the file.
    std::optional<double> seconds;
};
// Names the case in failure messages, where the raw bytes would be unreadable.
void PrintTo(const WavCase& param, std::ostream* out) { *out << param.name; }

class WavInfoTest : public testing::TestWithParam<WavCase> {};

TEST_P(WavInfoTest, ReadsLengthOrRefusesDamage) {
    TempFolder folder;
    folder.Write("clip.wav", GetParam().bytes);
    const auto info = engine::WavInfo::Read(folder.Root() + "/clip.wav");
    // Stops here on a mismatch, so the expected length is not read when there is none.
    ASSERT_EQ(info.has_value(), GetParam().seconds.has_value());
    if (info) {
        EXPECT_DOUBLE_EQ(info->seconds, *GetParam().seconds);
    }
}

// Lengths follow from the bytes that are really there. StereoFloat has 96000 bytes at 8 a frame,
// so 12000 frames at 48000 a second, or 0.25. In the fact chunk case three blocks could hold 3051
// frames, but the chunk says 2044 and that count wins.
const WavCase kCases[] = {
    {"Pcm", HalfSecond(), 0.5},
    {"PcmAfterUnknownOddChunk", Riff(Fmt(1, 1, 8000, 16) + Chunk("LIST", "abc") + Data(8000)), 0.5},
    {"StereoFloat", Riff(Fmt(3, 2, 48000, 32) + Data(48000 * 8 / 4)), 0.25},
    {"DataSizeBeyondFileCountsWhatIsThere", Riff(Fmt(1, 1, 8000, 16) + ShortData(0xFFFFFFFF, 4000)), 0.25},
    {"NotRiff", "RIFX" + HalfSecond().substr(4), std::nullopt},
    {"NotWave", Riff(Fmt(1, 1, 8000, 16) + Data(8000), "AVI "), std::nullopt},
    {"DataBeforeFmt", Riff(Data(8000) + Fmt(1, 1, 8000, 16)), std::nullopt},
    {"NoDataChunk", Riff(Fmt(1, 1, 8000, 16)), std::nullopt},
    {"NoChannels", Riff(Fmt(1, 0, 8000, 16) + Data(8000)), std::nullopt},
    {"CompressedSamples", Riff(Fmt(2, 1, 8000, 16) + Data(8000)), std::nullopt},
    {"ImaAdpcmWholeBlocks", Riff(AdpcmFmt(1, 22050, 512, 1017) + Data(512 * 3)), 3 * 1017 / 22050.0},
    {"ImaAdpcmLastBlockCutCountsWholeOnes", Riff(AdpcmFmt(1, 22050, 512, 1017) + Data(512 * 2 + 100)), 2 * 1017 / 22050.0},
    {"ImaAdpcmFactChunkEndsThePaddedLastBlock",
     Riff(AdpcmFmt(1, 22050, 512, 1017) + Chunk("fact", Le(2 * 1017 + 10, 4)) + Data(512 * 3)), (2 * 1017 + 10) / 22050.0},
    {"ImaAdpcmWithoutFrameCount", Riff(AdpcmFmt(1, 22050, 512, 1017, false) + Data(512)), std::nullopt},
    {"ImaAdpcmZeroFramesPerBlock", Riff(AdpcmFmt(1, 22050, 512, 0) + Data(512)), std::nullopt},
    {"CutInsideHeader", HalfSecond().substr(0, 20), std::nullopt},
    {"Empty", "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, WavInfoTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WavCase>& info) { return info.param.name; });

TEST(WavInfoFileTest, MissingFileGivesNothing) {
    EXPECT_FALSE(engine::WavInfo::Read("/nonexistent-quellmoor/clip.wav"));
}

}  // namespace
