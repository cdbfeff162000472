/*
 * Checks which addresses the desktop platform agrees to open and what it reports when opening
 * fails, with no real display or browser. OpenDummy builds a picture on SDL's dummy driver and a
 * platform over it for both fixtures. The address tests offscreen read the outcome from the log,
 * while the windowed fixture replaces PATH so that a page goes to the test's own xdg-open. That
 * way ends later, so its test waits for OpeningPending to clear before it takes the list of
 * unopened pages.
 */
#include "backend/sdl/SdlPlatform.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "backend/sdl/SdlVideo.hpp"
#include "engine/platform/FileAddress.hpp"
#include "tests/engine/resource/TempFolder.hpp"

namespace engine::sdl {
namespace {

/// A small picture of SDL's dummy driver, offscreen or in a window, and the desktop platform over it.
void OpenDummy(bool offscreen, Log& log, std::unique_ptr<SdlVideo>& video, std::unique_ptr<SdlPlatform>& platform) {
    // The last argument overwrites a driver already set in the environment, so the tests do not
    // open a window on a real desktop.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    log.SetQuiet(true);
    SdlVideo::Options options;
    options.width = 64;
    options.height = 64;
    options.offscreen = offscreen;
    std::string error;
    video = SdlVideo::Create(options, "/nonexistent", log, error);
    // ASSERT_TRUE needs a function that returns void, which is why the results leave through
    // references. On failure it returns before `video` is dereferenced below, and gtest then skips
    // the test's body because SetUp failed.
    ASSERT_TRUE(video) << error;
    ASSERT_EQ(video->Offscreen(), offscreen);
    platform = std::make_unique<SdlPlatform>(*video, log, std::string(QUELLMOOR_DATA_DIR) + "/help");
}

class SdlPlatformTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { OpenDummy(true, log_, video_, platform_); }

    // The platform is built over the log and the video, so it is declared last and destroyed
    // first.
    Log log_;
    std::unique_ptr<SdlVideo> video_;
    std::unique_ptr<SdlPlatform> platform_;
};

TEST_P(SdlPlatformTest, OpensOnlyWebAddresses) {
    platform_->OpenAddress(GetParam());
    EXPECT_TRUE(log_.Contains("refused to open")) << GetParam();
}

// Near misses are included: "httpx" begins like a web scheme, a help page is given as a bare path,
// and a file address starts in the help folder but climbs out of it with "..".
INSTANTIATE_TEST_SUITE_P(NotWeb, SdlPlatformTest,
                         ::testing::Values("", "file:///etc/passwd", QUELLMOOR_DATA_DIR "/help/en/credits.html",
                                           "file://" QUELLMOOR_DATA_DIR "/help/../content/score.json",
                                           "javascript:alert(1)", "ftp://example.org",
                                           "--help", "/usr/bin/xterm", "httpx://example.org"));

// A plain TEST_F on a parameterized fixture has no parameter, so SetUp of SdlPlatformTest must not
// call GetParam().
TEST_F(SdlPlatformTest, WebAddressIsNotRefused) {
    platform_->OpenAddress("https://example.org/quellmoor");
    EXPECT_FALSE(log_.Contains("refused"));
}

TEST_F(SdlPlatformTest, TheGamesOwnPageIsNotRefused) {
    const std::string page = FileAddress(std::string(QUELLMOOR_DATA_DIR) + "/help/en/credits.html");
    platform_->OpenAddress(page);
    EXPECT_FALSE(log_.Contains("refused"));
    // Offscreen an accepted page is logged and not launched; this line tells acceptance apart from
    // silence.
    EXPECT_TRUE(log_.Contains("not opening " + page));
}

TEST_F(SdlPlatformTest, ShareOffscreenOnlySaysWhatHappened) {
    EXPECT_EQ(platform_->Share("/tmp/score.png", "I scored 10!"), ShareOutcome::Saved);
    EXPECT_EQ(platform_->Share("/tmp/score.png", ""), ShareOutcome::Saved);
}

TEST_F(SdlPlatformTest, QuitIsRemembered) {
    EXPECT_FALSE(platform_->QuitRequested());
    platform_->Quit();
    EXPECT_TRUE(platform_->QuitRequested());
}

/// The desktop's way to a page, in a window (the dummy driver's), with an xdg-open of the test's own
/// on PATH: one that fails as when no browser can start, one that shows the page, or none at all.
struct Opener {
    const char* name;
    const char* script;  ///< the body of xdg-open; null for no xdg-open on PATH
    bool shown;
};

// gtest finds this by its name and prints the case's name in place of the struct's raw bytes.
void PrintTo(const Opener& opener, std::ostream* out) { *out << opener.name; }

class SdlPlatformOpenerTest : public ::testing::TestWithParam<Opener> {
protected:
    void SetUp() override {
        OpenDummy(false, log_, video_, platform_);
        if (GetParam().script) {
            bin_.Write("xdg-open", std::string("#!/bin/sh\n") + GetParam().script + "\n");
            // A newly written file is not executable, and the script could not be started without
            // this.
            std::filesystem::permissions(bin_.Root() + "/xdg-open", std::filesystem::perms::owner_all);
        }
        // Copied into a string because the pointer from getenv may not survive the setenv that
        // follows.
        path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The folder replaces PATH and is not put in front of it, so the machine's own xdg-open
        // cannot be found when the case has none. The script still runs: /bin/sh is an absolute
        // path and exit is built into the shell.
        setenv("PATH", bin_.Root().c_str(), 1);
    }
    void TearDown() override { setenv("PATH", path_.c_str(), 1); }

    Log log_;
    TempFolder bin_;
    std::string path_;
    std::unique_ptr<SdlVideo> video_;
    std::unique_ptr<SdlPlatform> platform_;
};

TEST_P(SdlPlatformOpenerTest, APageNoBrowserCouldShowIsToldWithItsPlace) {
    const std::string page = std::string(QUELLMOOR_DATA_DIR) + "/help/en/credits.html";
    platform_->OpenAddress(FileAddress(page));
    // Polls for at most 500 waits of 10 ms, about five seconds, and stops as soon as the opener's
    // result is in.
    for (int i = 0; i < 500 && platform_->OpeningPending(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(platform_->OpeningPending());
    const std::vector<std::string> unopened = platform_->TakeUnopened();
    if (GetParam().shown)
        EXPECT_TRUE(unopened.empty());
    else
        EXPECT_EQ(unopened, std::vector<std::string>{std::filesystem::canonical(page).string()});
    // Taking the list also empties it, so a second call has nothing left to tell.
    EXPECT_TRUE(platform_->TakeUnopened().empty()) << "each is told once";
}

INSTANTIATE_TEST_SUITE_P(Openers, SdlPlatformOpenerTest,
                         ::testing::Values(Opener{"NoBrowserStarts", "exit 3", false}, Opener{"Shown", "exit 0", true},
                                           Opener{"NoXdgOpen", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::sdl
