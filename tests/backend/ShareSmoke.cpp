// The score board shared through the real SDL backend, offscreen: the picture is the board as the
// player saw it, without the buttons that took it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "backend/sdl/SdlPlatform.hpp"
#include "backend/sdl/SdlVideo.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/PointerSimulator.hpp"
#include "engine/ui/UiSpace.hpp"
#include "frame/Look.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"
#include "tests/engine/resource/TempFolder.hpp"
#include "tests/support/Harness.hpp"

namespace {

namespace fs = std::filesystem;

/// A picture read back from a PNG file, as 0xRRGGBB per pixel.
class Picture {
public:
    // Throws when the file cannot be read, which fails the test with SDL's message instead of
    // going on with a null surface.
    explicit Picture(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) throw std::runtime_error(std::string("cannot read ") + file + ": " + IMG_GetError());
        // At needs 32-bit pixels, so the loaded format is converted; the first surface is then no
        // longer needed and is freed.
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    // The picture owns its surface, and a copy would free it twice, so copying is deleted.
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x] & 0xFFFFFF;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Compares blue, green and red one after the other, and each has to be within the tolerance.
// 0x102030 and 0x102038 differ by 8 in blue, so a tolerance of 6 rejects them.
bool Near(Uint32 a, Uint32 b, int tolerance) {
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// Brings a player with two stored scores from the Games scene to the open score board, so that
// each test starts with the board already drawn.
class ShareSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::sdl::SdlVideo::Options options;
        options.width = 1280;
        options.height = 720;
        options.offscreen = true;
        std::string error;
        video = engine::sdl::SdlVideo::Create(options, game.Engine().GetResources().Path("fonts"), game.Engine().log,
                                              error);
        ASSERT_TRUE(video) << error;
        game.Engine().SetPlatform(std::make_unique<engine::sdl::SdlPlatform>(*video, game.Engine().log));
        // Shared pictures land in this folder, so the tests can list exactly what sharing wrote.
        game.Engine().persistentFolder = folder.Root();
        game.Engine().screenSize = video->Size();
        game.Store().SetInt(StoredKeys::Game("Maria", 1), 10);
        game.Store().SetInt(StoredKeys::Game("Maria", 2), 7);
        // The player's name has to be set before the scene loads; it also begins the picture's
        // file name, Maria_save.png.
        Estaticos3D::Logado = "Maria";
        game.Load("Games");
        Frames(1);
        Press("BtnScore");
        game.Steps(60);  // the board pops in and the menu's tiles behind it settle, undrawn to save time
        // Draws the settled board once, so that the video has an up-to-date frame to save or
        // share.
        Frames(1);
        ASSERT_EQ(game.TopScene(), "Pontuacao");
    }

    /// Steps and draws as the program's loop does: what a step captures is the frame drawn before it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.Steps(1);
            engine::BuildDrawList(game.Engine(), list);
            video->Draw(list);
        }
    }
    void Press(const std::string& name) {
        std::string error;
        ASSERT_TRUE(engine::PointerSimulator(game.Engine()).Click(name, error)) << error;
    }
    // Presses the button and then runs twenty frames, which gives the capture, the saving and the
    // return of the buttons time to happen.
    void Share() {
        Press("Share");
        Frames(20);
    }
    /// Pixels (x, y from the top left) inside the object's rectangle, a few pixels in from its edges.
    std::vector<std::pair<int, int>> Inside(const std::string& name) const {
        // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards, so the
        // rows are turned over. In a 720-high frame an object from y 100 to 160 gives rows from
        // 564 up to, but not including, 616. Every second pixel is enough.
        const auto corners = engine::WorldCorners(game.Get(name));
        const int height = video->Size().y;
        std::vector<std::pair<int, int>> pixels;
        for (int x = static_cast<int>(corners[0].x) + 4; x < static_cast<int>(corners[2].x) - 4; x += 2)
            for (int y = height - static_cast<int>(corners[2].y) + 4; y < height - static_cast<int>(corners[0].y) - 4;
                 y += 2)
                pixels.emplace_back(x, y);
        // An object only a few pixels wide or high gives an empty list.
        return pixels;
    }
    /// The share of `pixels` whose colour in `picture` is the board's backdrop there: a vertical gradient
    /// from the sky's top colour to its bottom colour.
    static double BackdropColoured(const Picture& picture, const std::vector<std::pair<int, int>>& pixels, int height) {
        const auto channel = [](float top, float bottom, float at) {
            // Adding 0.5 before the cut to an integer rounds to the nearest value.
            return static_cast<Uint32>((top + (bottom - top) * at) * 255 + 0.5f);
        };
        int plain = 0;
        for (const auto& [x, y] : pixels) {
            // Takes the gradient at the middle of the pixel row: row 0 of 720 lies at 0.5 / 720.
            const float at = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            const Uint32 backdrop = (channel(Look::kSkyTop.r, Look::kSkyBottom.r, at) << 16) |
                                    (channel(Look::kSkyTop.g, Look::kSkyBottom.g, at) << 8) |
                                    channel(Look::kSkyTop.b, Look::kSkyBottom.b, at);
            plain += Near(picture.At(x, y), backdrop, 6);
        }
        // The list must not be empty, as its size is the divisor; the test asserts this for both
        // buttons beforehand.
        return static_cast<double>(plain) / static_cast<double>(pixels.size());
    }

    TempFolder folder;
    // Kept apart from the shared pictures, so that the test's own snapshot does not show up when
    // that folder is listed.
    TempFolder shots;
    Harness game;
    std::unique_ptr<engine::sdl::SdlVideo> video;
    engine::DrawList list;
};

TEST_F(ShareSmoke, ThePictureShowsTheBoardWithoutItsButtonsAndSharingAgainReplacesIt) {
    const std::string before = shots.Root() + "/before.png";
    std::string error;
    ASSERT_TRUE(video->SavePng(before, error)) << error;
    // The rectangles are measured while both buttons stand on the board, and the same pixels are
    // then compared in both pictures.
    const auto share = Inside("Share");
    const auto close = Inside("Close");
    const auto score = Inside("Score1");
    ASSERT_FALSE(share.empty());
    ASSERT_FALSE(close.empty());

    Share();
    const std::string file = folder.Root() + "/Maria_save.png";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(game.Text("Aviso"), "Picture saved to " + file + ".");
    // The buttons are hidden for the picture only and have to be back afterwards.
    EXPECT_TRUE(game.Active("Share"));
    EXPECT_TRUE(game.Active("Close"));
    {
        const Picture seen(before);
        const Picture shared(file);
        const int height = video->Size().y;
        // Shows that the sampled pixels really hit the buttons. Without this, a wrong rectangle
        // over plain backdrop would pass the two checks that follow.
        EXPECT_LT(BackdropColoured(seen, share, height), 0.5) << "the Share button was not drawn where expected";
        EXPECT_LT(BackdropColoured(seen, close, height), 0.5) << "the Close button was not drawn where expected";
        EXPECT_GT(BackdropColoured(shared, share, height), 0.97) << "the shared picture shows the Share button";
        EXPECT_GT(BackdropColoured(shared, close, height), 0.97) << "the shared picture shows the Close button";
        int same = 0;
        // The score has to match exactly, without a tolerance, since nothing in that area may
        // change between the two pictures.
        for (const auto& [x, y] : score) same += seen.At(x, y) == shared.At(x, y);
        EXPECT_EQ(same, static_cast<int>(score.size())) << "the shared picture is not the board the player saw";
    }

    Share();
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.Root())) files.push_back(entry.path().filename().string());
    // The second picture takes the first one's name, and no temporary file stays beside it.
    EXPECT_EQ(files, std::vector<std::string>{"Maria_save.png"});
}

TEST_F(ShareSmoke, APictureThatCannotBeWrittenLeavesNothingBehind) {
    // A folder in the picture's place: the picture is written but cannot take its name.
    fs::create_directory(folder.Root() + "/Maria_save.png");
    Share();
    EXPECT_EQ(game.Text("Aviso"), "The picture could not be taken. Please try again.");
    EXPECT_TRUE(game.Active("Share"));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.Root())) files.push_back(entry.path().filename().string());
    // Only the folder made above is left, so the file written on the way has been removed again.
    EXPECT_EQ(files, std::vector<std::string>{"Maria_save.png"});
    EXPECT_TRUE(fs::is_directory(folder.Root() + "/Maria_save.png"));
}

}  // namespace
