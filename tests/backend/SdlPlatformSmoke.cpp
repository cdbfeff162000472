/*
 * Checks which addresses the SDL platform refuses to open, what sharing reports and that a quit
 * request is kept. Every test gets a fresh 64 by 64 offscreen video and a platform built on it,
 * and the address tests read the outcome from the log.
 */
#include "backend/sdl/SdlPlatform.hpp"

#include <cstdlib>

#include <gtest/gtest.h>

#include "backend/sdl/SdlVideo.hpp"
#include "engine/platform/FileAddress.hpp"

namespace engine::sdl {
namespace {

// Only the TEST_P test may call GetParam; the TEST_F tests share the same set-up without having a
// parameter.
class SdlPlatformTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        log_.SetQuiet(true);
        SdlVideo::Options options;
        options.width = 64;
        options.height = 64;
        options.offscreen = true;
        std::string error;
        video_ = SdlVideo::Create(options, "/nonexistent", log_, error);
        // Stops the set-up here on failure, since the next line dereferences the video.
        ASSERT_TRUE(video_) << error;
        platform_ = std::make_unique<SdlPlatform>(*video_, log_, std::string(QUELLMOOR_DATA_DIR) + "/help");
    }

    Log log_;
    std::unique_ptr<SdlVideo> video_;
    // Declared after the video it was built on, so it is destroyed first.
    std::unique_ptr<SdlPlatform> platform_;
};

TEST_P(SdlPlatformTest, OpensOnlyWebAddresses) {
    platform_->OpenAddress(GetParam());
    EXPECT_TRUE(log_.Contains("refused to open")) << GetParam();
}

// The bare path lacks a scheme, the one with ".." starts in the help folder but leads out of it,
// and "httpx" merely begins like a web scheme.
INSTANTIATE_TEST_SUITE_P(NotWeb, SdlPlatformTest,
                         ::testing::Values("", "file:///etc/passwd", QUELLMOOR_DATA_DIR "/help/en/credits.html",
                                           "file://" QUELLMOOR_DATA_DIR "/help/../content/score.json",
                                           "javascript:alert(1)", "ftp://example.org",
                                           "--help", "/usr/bin/xterm", "httpx://example.org"));

TEST_F(SdlPlatformTest, WebAddressIsNotRefused) {
    platform_->OpenAddress("https://example.org/quellmoor");
    EXPECT_FALSE(log_.Contains("refused"));
}

TEST_F(SdlPlatformTest, TheGamesOwnPageIsNotRefused) {
    const std::string page = FileAddress(std::string(QUELLMOOR_DATA_DIR) + "/help/en/credits.html");
    platform_->OpenAddress(page);
    EXPECT_FALSE(log_.Contains("refused"));
    // Offscreen, an accepted address is logged and not opened, so the message proves that the page
    // passed the check.
    EXPECT_TRUE(log_.Contains("not opening " + page));
}

TEST_F(SdlPlatformTest, ShareOffscreenOnlySaysWhatHappened) {
    EXPECT_EQ(platform_->Share("/tmp/score.png", "I scored 10!"), ShareOutcome::Saved);
    // An empty message makes no difference to the outcome.
    EXPECT_EQ(platform_->Share("/tmp/score.png", ""), ShareOutcome::Saved);
}

TEST_F(SdlPlatformTest, QuitIsRemembered) {
    EXPECT_FALSE(platform_->QuitRequested());
    platform_->Quit();
    EXPECT_TRUE(platform_->QuitRequested());
}

}  // namespace
}  // namespace engine::sdl
