/*
 * Draws a small scene through the SDL video, offscreen and in a window, saves each frame as a PNG
 * and judges the picture by its pixels. Colours are compared by ranges and counts, since exact
 * values depend on fonts and edge smoothing. Further tests cover input events, missing fonts,
 * saving too early and the agreement of the two canvases.
 */
#include "tests/backend/PaintOffscreen.hpp"
#include "backend/sdl/SdlVideo.hpp"

#include <cstdlib>
#include <filesystem>
#include <set>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "SampleMenu.hpp"
#include "backend/sdl/DrawListPainter.hpp"
#include "backend/sdl/RendererCanvas.hpp"
#include "backend/sdl/SurfaceCanvas.hpp"

namespace engine::sdl {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Corners run clockwise from the top left, with y growing downwards.
DrawItem Item(DrawItem::Kind kind, float x, float y, float w, float h) {
    DrawItem item;
    item.kind = kind;
    item.corners[0] = {x, y};
    item.corners[1] = {x + w, y};
    item.corners[2] = {x + w, y + h};
    item.corners[3] = {x, y + h};
    return item;
}

/// A sky gradient, a button with a shadow, a circle, an apple and a line of accented text.
DrawList SmallScene() {
    DrawList list;
    list.width = kWidth;
    list.height = kHeight;
    DrawItem sky = Item(DrawItem::Kind::Shape, 0, 0, kWidth, kHeight);
    sky.color = {0.4f, 0.75f, 1, 1};
    sky.colorBottom = {0.9f, 0.95f, 1, 1};
    DrawItem button = Item(DrawItem::Kind::Shape, 40, 40, 260, 120);
    button.shape = Shape::RoundRect;
    button.radius = 30;
    button.shadow = 6;
    button.color = {1, 0.6f, 0.3f, 1};
    button.colorBottom = {0.9f, 0.4f, 0.2f, 1};
    DrawItem sun = Item(DrawItem::Kind::Shape, 500, 30, 100, 100);
    sun.shape = Shape::Circle;
    // Equal top and bottom colours make the gradient flat.
    sun.color = sun.colorBottom = {1, 0.85f, 0.2f, 1};
    DrawItem apple = Item(DrawItem::Kind::Emoji, 360, 200, 120, 120);
    apple.text = "🍎";
    DrawItem words = Item(DrawItem::Kind::Text, 20, 220, 320, 80);
    words.text = "Olá, ¿qué tal? ção";
    words.fontSize = 32;
    // A red of 0.1 is about 25 of 255, well under the limit of 60 by which the text's ink is
    // counted later.
    words.color = {0.1f, 0.1f, 0.3f, 1};
    // Later items are painted over earlier ones, so the sky, which fills the whole frame, has to
    // come first.
    list.items = {sky, button, sun, apple, words};
    return list;
}

class SdlVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        log_.SetQuiet(true);
    }

    // A function that returns a value cannot use ASSERT, so a failure is only recorded here and
    // callers must check for null before drawing.
    std::unique_ptr<SdlVideo> Offscreen(const std::string& fonts = QUELLMOOR_NOTO_FONTS) {
        SdlVideo::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        std::string error;
        auto video = SdlVideo::Create(options, fonts, log_, error);
        EXPECT_TRUE(video) << error;
        return video;
    }

    /// The frame `video` drew, read back from the PNG it saves.
    SurfacePtr SavedFrame(SdlVideo& video) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("quellmoor-smoke-" + std::to_string(::getpid()) + ".png"))
                                     .string();
        std::string error;
        EXPECT_TRUE(video.SavePng(path, error)) << error;
        SurfacePtr loaded{IMG_Load(path.c_str())};
        // The pixels are already decoded into memory, so the file can go even if loading failed.
        std::filesystem::remove(path);
        EXPECT_TRUE(loaded) << IMG_GetError();
        // At and ColoursIn read 32-bit pixels laid out as 0xRRGGBB, so whatever format the PNG
        // loads as is converted first. The result is null when nothing was loaded.
        return loaded ? SurfacePtr{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0)} : nullptr;
    }

    Log log_;
};

Rgba8 At(const SDL_Surface& s, int x, int y) {
    // The pitch is the row length in bytes, padding included; dividing by 4 turns it into pixels.
    const auto pixel = static_cast<const Uint32*>(s.pixels)[y * s.pitch / 4 + x];
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel), 255};
}

// The right and bottom limits are exclusive. The mask drops the unused top byte, so that it cannot
// make equal colours count as different.
std::set<Uint32> ColoursIn(const SDL_Surface& s, int x0, int y0, int x1, int y1) {
    std::set<Uint32> colours;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) colours.insert(static_cast<const Uint32*>(s.pixels)[y * s.pitch / 4 + x] & 0xFFFFFF);
    return colours;
}

TEST_F(SdlVideoTest, OffscreenFrameShowsShapesEmojiAndAccentedText) {
    auto video = Offscreen();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->Size(), glm::ivec2(kWidth, kHeight));
    video->Draw(SmallScene());
    const SurfacePtr frame = SavedFrame(*video);
    ASSERT_TRUE(frame);

    EXPECT_GT(ColoursIn(*frame, 0, 0, kWidth, kHeight).size(), 200u) << "gradients, edges and pictures";
    // Column 5 lies left of the button, which starts at 40, so only sky is seen. Its red rises
    // from about 102 at the top to about 230 at the bottom.
    const Rgba8 top = At(*frame, 5, 2), bottom = At(*frame, 5, kHeight - 2);
    EXPECT_LT(top.r, bottom.r) << "the sky brightens downwards";
    // (170, 100) is the button's centre: 40 + 260 / 2 and 40 + 120 / 2.
    EXPECT_GT(At(*frame, 170, 100).r, 200) << "orange button";
    // Below the button the shadow fades into the sky step by step.
    std::set<int> shades;
    // The button ends at y 160. From there down red may never fall from one row to the next, and
    // the distinct values are collected: a hard-edged shadow would give only a few.
    for (int y = 161; y < 190; ++y) {
        EXPECT_LE(At(*frame, 170, y).r, At(*frame, 170, y + 1).r) << "at y " << y;
        shades.insert(At(*frame, 170, y).r);
    }
    EXPECT_LT(At(*frame, 170, 161).r + 20, At(*frame, 170, 190).r) << "a shadow under the button";
    EXPECT_GT(shades.size(), 8u) << "a soft one";

    // Counts strongly red pixels within the apple's 120 by 120 rectangle; 1000 of its 14400 are
    // enough.
    int red = 0;
    for (int y = 200; y < 320; ++y)
        for (int x = 360; x < 480; ++x) {
            const Rgba8 c = At(*frame, x, y);
            red += c.r > 180 && c.g < 90 && c.b < 90;
        }
    EXPECT_GT(red, 1000) << "the apple is red";

    // Nothing else in the text's rectangle is this dark, as the sky's red never goes below about
    // 102.
    int ink = 0;
    for (int y = 220; y < 300; ++y)
        for (int x = 20; x < 340; ++x) ink += At(*frame, x, y).r < 60;
    EXPECT_GT(ink, 300) << "the text is drawn";
}

TEST_F(SdlVideoTest, SavingBeforeAnyFrameFails) {
    auto video = Offscreen();
    ASSERT_TRUE(video);
    std::string error;
    // No frame has been drawn yet, so there is nothing to save; the call must also say why.
    EXPECT_FALSE(video->SavePng("/tmp/never.png", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SdlVideoTest, MissingFontsAreLoggedAndShapesStillDrawn) {
    // A missing font folder does not stop the video from being created; it shows up in the log,
    // and the button is still painted.
    auto video = Offscreen("/nonexistent/fonts");
    ASSERT_TRUE(video);
    video->Draw(SmallScene());
    EXPECT_TRUE(log_.Contains("NotoSans-Regular.ttf"));
    EXPECT_TRUE(log_.Contains("NotoColorEmoji.ttf"));
    const SurfacePtr frame = SavedFrame(*video);
    ASSERT_TRUE(frame);
    EXPECT_GT(At(*frame, 170, 100).r, 200);
}

TEST_F(SdlVideoTest, WindowDeliversOnePointerWithYUpAndSavesItsFrame) {
    // The offscreen option stays at its default here, and the dummy driver lets a window open
    // without a display.
    SdlVideo::Options options;
    options.width = kWidth;
    options.height = kHeight;
    std::string error;
    auto video = SdlVideo::Create(options, QUELLMOOR_NOTO_FONTS, log_, error);
    ASSERT_TRUE(video) << error;
    video->Draw(SmallScene());
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 60;
    // The event goes through SDL's own queue, so PollEvents meets it as it would a real click.
    SDL_PushEvent(&press);
    std::vector<PointerEvent> pointer;
    std::vector<KeyEvent> keys;
    EXPECT_TRUE(video->PollEvents(pointer, keys));
    ASSERT_EQ(pointer.size(), 1u);
    // SDL counts y from the top and the engine from the bottom: 60 becomes 360 - 60 = 300.
    EXPECT_EQ(pointer[0].position, glm::vec2(100, kHeight - 60));
    const SurfacePtr frame = SavedFrame(*video);
    ASSERT_TRUE(frame);
    EXPECT_GT(At(*frame, 170, 100).r, 200) << "the button was drawn";
    // A quit event is reported through the return value, which turns false.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(video->PollEvents(pointer, keys));
}

/// The accelerated path (SDL's renderer; its software version stands in for a graphics card here) and
/// the software path draw the same picture.
TEST_F(SdlVideoTest, RendererAndSurfaceCanvasesAgree) {
    const DrawList menu = testing::SampleMenu(kWidth, kHeight);
    auto draw = [&](bool throughRenderer) { return testing::PaintOffscreen(menu, throughRenderer, log_); };
    const SurfacePtr rendered = draw(true), drawn = draw(false);
    double difference = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgba8 a = At(*rendered, x, y), b = At(*drawn, x, y);
            // Sums the absolute differences of red, green and blue; alpha is left out because At
            // sets it to 255.
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    // The sum is divided by 640 * 360 * 3 = 691200 channel values, so single edge pixels may
    // differ a lot while the pictures as a whole must match.
    EXPECT_LT(difference / (kWidth * kHeight * 3), 2.0) << "mean difference per channel";
}

}  // namespace
}  // namespace engine::sdl
