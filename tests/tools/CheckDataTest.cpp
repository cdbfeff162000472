/*
 * Runs the content checker over a temporary data folder and examines what it prints on stderr and
 * the answer it returns. SetUp fills the folder with the shipped files, so a test starts from
 * content that passes and then adds, overwrites or removes what it needs; a report compared whole
 * must name the planted faults and nothing else. Check captures stderr around the call and hands
 * the checker's verdict back through its argument.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/resource/TempFolder.hpp"
#include "tools/CheckData.hpp"

namespace {

namespace fs = std::filesystem;

/// A data folder holding the shipped content and the build's clips, to which a test adds files.
class CheckDataTest : public ::testing::Test {
protected:
    TempFolder data;

    void SetUp() override {
        fs::create_directories(fs::path(data.Root()) / "content");
        // The JSON files are real copies, because tests write over them or delete them; the clips
        // are only linked and stay in the build's folder.
        for (const auto& entry : fs::directory_iterator(QUELLMOOR_SOURCE_DIR "/content"))
            if (entry.path().extension() == ".json")
                fs::copy_file(entry.path(), fs::path(data.Root()) / "content" / entry.path().filename());
        fs::create_directory_symlink(QUELLMOOR_DATA_DIR "/clips", fs::path(data.Root()) / "clips");
    }

    /// Runs the checker; returns what it printed on stderr.
    std::string Check(bool& good) {
        testing::internal::CaptureStderr();
        good = tools::CheckData(engine::Resources(data.Root()));
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(CheckDataTest, TheShippedContentIsGood) {
    bool good = false;
    EXPECT_EQ(Check(good), "");
    EXPECT_TRUE(good);
}

TEST_F(CheckDataTest, EveryBadFileIsReportedInOneRunWithItsPlace) {
    // The object is level 1 and the brackets begin at column 7, so 63 of them fill levels 2 to 64
    // up to column 69. The bracket at column 70 opens level 65 and is refused there.
    data.Write("content/a-deep.json", "{\"a\": " + std::string(15000, '[') + std::string(15000, ']') + "}");
    data.Write("content/b-huge.json", "{\"tempo\": 1e999}");
    data.Write("content/c-broken.json", "{\"audioTitle\": \"Hi\",}");
    fs::remove(fs::path(data.Root()) / "content/intro.json");
    bool good = true;
    // The missing file is expected first, then the others in name order.
    EXPECT_EQ(Check(good),
              "content/intro.json: file is missing\n"
              "content/a-deep.json: line 1, column 70: values nested deeper than 64 levels\n"
              "content/b-huge.json: line 1, column 16: malformed JSON (number overflow parsing '1e999')\n"
              "content/c-broken.json: line 1, column 21: malformed JSON (syntax error while parsing object key - "
              "unexpected '}'; expected string literal)\n");
    EXPECT_FALSE(good);
}

TEST_F(CheckDataTest, AGameFileIsCheckedByItsGamesRule) {
    data.Write("content/game01.json", "{\"audioInstrucao\": \"Listen.\"}");
    bool good = true;
    EXPECT_EQ(Check(good), "content/game01.json: field \"rounds\": is missing\n");
    EXPECT_FALSE(good);
}

TEST_F(CheckDataTest, ALineInAVoiceThatIsNotThereIsReported) {
    data.Write("content/z-voice.json", "{\"audioTitle\": \"{robot} Beep.\"}");
    bool good = true;
    EXPECT_EQ(Check(good), "content/z-voice.json: field \"audioTitle\": \"{robot} Beep.\" names no voice in braces (the "
                           "voices are slt, rms)\n");
    EXPECT_FALSE(good);
}

TEST_F(CheckDataTest, ABrokenEffectsFileLeavesTheOtherFilesChecked) {
    data.Write("content/effects.json", "{\"click\": ");
    data.Write("content/z-bad.json", "{\"audioTitle\": \"caf\u00e9\"}");
    bool good = true;
    // Only the start of each of the two messages is looked for, so the parser's wording is left
    // open.
    const std::string report = Check(good);
    EXPECT_NE(report.find("content/effects.json: line 1"), std::string::npos) << report;
    EXPECT_NE(report.find("content/z-bad.json: field \"audioTitle\": \"caf\u00e9\" is not a line to speak"),
              std::string::npos)
        << report;
    EXPECT_FALSE(good);
}

}  // namespace
