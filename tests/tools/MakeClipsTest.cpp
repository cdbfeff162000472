#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resource/ContentFile.hpp"
#include "tests/engine/resource/TempFolder.hpp"
#include "tools/MakeClips.hpp"

namespace {

namespace fs = std::filesystem;

/// Two data folders, as two build folders are, sharing one clip cache, with content a test writes.
class MakeClipsTest : public ::testing::Test {
protected:
    TempFolder first, second, cache;

    void Content(const TempFolder& data, const nlohmann::json& lines) const {
        data.Write("content/effects.json", R"({"tick": "synth 0.02 sine 2200 gain -14"})");
        data.Write("content/lines.json", nlohmann::json{{"audioLinhas", lines}}.dump());
    }
    /// Runs MakeClips on `data`; what it prints is not the test's.
    tools::ClipsMade Make(const TempFolder& data) const {
        testing::internal::CaptureStdout();
        try {
            const auto made = tools::MakeClips(engine::Resources(data.Root()), cache.Root());
            testing::internal::GetCapturedStdout();
            return made;
        } catch (...) {
            testing::internal::GetCapturedStdout();
            throw;
        }
    }
    static std::map<std::string, std::string> Manifest(const TempFolder& data) {
        return nlohmann::json::parse(*engine::Resources(data.Root()).ReadText("clips/manifest.json"));
    }
};

TEST_F(MakeClipsTest, ALineIsMadeOncePerMachineAndAnotherVoiceMakesAnotherClip) {
    Content(first, {"Hello.", "{rms} Hello."});
    EXPECT_EQ(Make(first).made, 3u);  // the effect and the two voices' lines
    const auto made = Manifest(first);
    EXPECT_NE(made.at("Hello."), made.at("{rms} Hello.")) << "the voice keys the clip";

    // Another build folder takes every clip from the cache; an unchanged line is not made again.
    Content(second, {"Hello.", "{rms} Hello."});
    const auto again = Make(second);
    EXPECT_EQ(again.clips, 3u);
    EXPECT_EQ(again.made, 0u);
    EXPECT_EQ(Manifest(second), made);
    for (const auto& [line, file] : made) EXPECT_TRUE(fs::exists(fs::path(second.Root()) / file)) << line;

    // A new line is the only clip made; the clip no line needs is gone from the data folder.
    Content(second, {"Hello.", "Goodbye."});
    EXPECT_EQ(Make(second).made, 1u);
    EXPECT_FALSE(fs::exists(fs::path(second.Root()) / made.at("{rms} Hello.")));
    EXPECT_TRUE(fs::exists(fs::path(cache.Root()) / fs::path(made.at("{rms} Hello.")).filename()));
}

TEST_F(MakeClipsTest, ALineThatNamesNoVoiceIsRefusedWithItsPlace) {
    Content(first, {"{robot} Beep."});
    try {
        Make(first);
        FAIL() << "a line in an unknown voice was made";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "content/lines.json: field \"audioLinhas\": \"{robot} Beep.\" names no voice in braces (the voices "
                  "are slt, rms)");
    }
    EXPECT_FALSE(fs::exists(fs::path(first.Root()) / "clips/manifest.json"));
}

}  // namespace
