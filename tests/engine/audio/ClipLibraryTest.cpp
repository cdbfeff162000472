/*
 * Checks how a clip library is built from a JSON manifest that maps a reference, either a spoken
 * text or a name, to a WAV path, and what it answers when something is missing. Each test writes
 * its files into a temporary folder, loads the library from there and reads both the clips and the
 * log. Faults are expected to show as log lines and empty or silent clips, not as exceptions.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/ClipLibrary.hpp"
#include "tests/engine/audio/WavBytes.hpp"
#include "tests/engine/resource/TempFolder.hpp"

namespace {

class ClipLibraryTest : public testing::Test {
protected:
    // Several tests log problems on purpose, and the log's lines can still be read while it is
    // quiet.
    ClipLibraryTest() { log.SetQuiet(true); }
    /// Loads the library of a data folder whose manifest is `manifest` (none when absent).
    engine::ClipLibrary Load(const std::optional<std::string>& manifest) {
        if (manifest) folder.Write("clips/manifest.json", *manifest);
        return engine::ClipLibrary::Load(engine::Resources(folder.Root()), log);
    }
    TempFolder folder;
    engine::Log log;
};

TEST_F(ClipLibraryTest, GetsClipWithFullPathAndLength) {
    folder.Write("clips/a.wav", wavbytes::HalfSecond());
    const auto clips = Load(R"({"Well done!": "clips/a.wav", "fx:click": "clips/a.wav"})");
    // The clip's id is the manifest key, not the file name. Its length comes from the file: 8000
    // data bytes at 2 bytes a frame and 8000 frames a second give 0.5.
    EXPECT_EQ(clips.Get("Well done!"), (engine::SoundClip{"Well done!", folder.Root() + "/clips/a.wav", 0.5}));
    EXPECT_EQ(clips.Get("fx:click").length, 0.5);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ClipLibraryTest, UnknownReferenceLogsItAndGivesEmptyClip) {
    const auto clips = Load(R"({"Well done!": "clips/a.wav"})");
    EXPECT_TRUE(clips.Get("Try again!").Empty());
    EXPECT_TRUE(log.Contains("\"Try again!\""));
}

TEST_F(ClipLibraryTest, MissingWavLogsAndGivesSilentClip) {
    const auto clips = Load(R"({"Well done!": "clips/gone.wav"})");
    const auto clip = clips.Get("Well done!");
    // Unlike an unknown reference, an entry whose file is gone keeps its id, and only its length
    // falls to 0.
    EXPECT_EQ(clip.id, "Well done!");
    EXPECT_EQ(clip.length, 0);
    EXPECT_TRUE(log.Contains("gone.wav"));
}

struct ManifestCase {
    const char* name;
    std::optional<std::string> manifest;
    const char* logged;
};
void PrintTo(const ManifestCase& param, std::ostream* out) { *out << param.name; }

class ClipLibraryManifestTest : public ClipLibraryTest, public testing::WithParamInterface<ManifestCase> {};

TEST_P(ClipLibraryManifestTest, BadManifestLogsOneLineAndGivesEmptyLibrary) {
    const auto clips = Load(GetParam().manifest);
    EXPECT_FALSE(clips.Contains("Well done!"));
    // The Contains call above must not log, as Get does for an unknown reference, or this count
    // would be 2.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(GetParam().logged));
}

const ManifestCase kManifests[] = {
    {"Missing", std::nullopt, "missing"},
    {"Malformed", R"({"Well done!": )", "damaged"},
    {"NotAnObject", R"(["clips/a.wav"])", "damaged"},
    {"FileNotText", R"({"Well done!": 3})", "damaged"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClipLibraryManifestTest, testing::ValuesIn(kManifests),
                         [](const testing::TestParamInfo<ManifestCase>& info) { return info.param.name; });

}  // namespace
