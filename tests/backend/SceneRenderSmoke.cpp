// Every scene of the game drawn by the real SDL backend, offscreen: none may come out blank.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "backend/sdl/SdlVideo.hpp"
#include "engine/ui/DrawList.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"
#include "tests/support/Harness.hpp"

namespace {

// `scene` is the name to load, and also becomes part of the picture's file name and the test's
// name, so it must hold only characters that GoogleTest accepts there.
struct SceneCase {
    const char* scene;
    double seconds;  ///< how long the scene runs before the picture
};

class SceneRenderSmoke : public ::testing::TestWithParam<SceneCase> {};

// Runs one scene, draws its list offscreen, saves that as a PNG and counts the colours in the file
// read back.
TEST_P(SceneRenderSmoke, DrawsAColourfulPicture) {
    Harness game;
    // The store and the statics are filled before the scene loads, so it finds a player and a
    // game. Statics outlive a case, so each case sets them again.
    game.Store().SetString(StoredKeys::Saves, "|Maria#S|Pedro#N");
    game.Store().SetInt(StoredKeys::Game("Maria", 3), 9);
    Estaticos3D::Logado = "Maria";
    Estaticos3D::GameAtual = 3;
    Estaticos3D::PONTOS = 8;
    engine::sdl::SdlVideo::Options options;
    options.width = 1280;
    options.height = 720;
    options.offscreen = true;
    std::string error;
    auto video = engine::sdl::SdlVideo::Create(options, game.Engine().GetResources().Path("fonts"), game.Engine().log, error);
    ASSERT_TRUE(video) << error;
    // Must come before Load, so that the scene starts with the size it will be drawn at.
    game.Engine().screenSize = video->Size();
    game.Load(GetParam().scene);
    game.Run(GetParam().seconds);
    // A scene may move on to another while it runs; this makes sure the picture is of the one
    // named.
    ASSERT_EQ(game.TopScene(), GetParam().scene);

    engine::DrawList list;
    engine::BuildDrawList(game.Engine(), list);
    EXPECT_FALSE(list.items.empty());
    video->Draw(list);
    // The scene's name keeps cases run side by side from overwriting each other's picture.
    const auto file = std::filesystem::temp_directory_path() / (std::string("quellmoor-scene-") + GetParam().scene + ".png");
    ASSERT_TRUE(video->SavePng(file.string(), error)) << error;

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded format depends on the file; converting it makes the four-byte pixel reads below
    // valid.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    // Every third pixel each way is enough: 427 × 240 samples at 1280 × 720. The pitch is in
    // bytes, hence the division by 4, and the mask drops alpha.
    for (int y = 0; y < picture->h; y += 3)
        for (int x = 0; x < picture->w; x += 3)
            colours.insert(static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] & 0xFFFFFF);
    SDL_FreeSurface(picture);
    std::filesystem::remove(file);
    EXPECT_GT(colours.size(), 200u) << "the picture of " << GetParam().scene << " looks blank";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneRenderSmoke,
                         ::testing::Values(SceneCase{"Intro", 5}, SceneCase{"Main", 0.1}, SceneCase{"Games", 0.1},
                                           SceneCase{"Titulo", 0.1}, SceneCase{"Score", 0.1}, SceneCase{"Teste", 0.1},
                                           SceneCase{"Game1", 0.1}, SceneCase{"Pontuacao", 0.5}, SceneCase{"Fim", 0.5},
                                           SceneCase{"Tutorial", 0.5}, SceneCase{"Help", 0.5}, SceneCase{"Start", 0.5},
                                           SceneCase{"Gameplay", 0.5}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
