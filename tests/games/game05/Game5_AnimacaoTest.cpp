/*
 * Checks that an animation component swaps the emoji and the size of the picture it sits on at a
 * fixed interval. A small scene holding one picture is registered for each case, and the clock is
 * then advanced one interval at a time, comparing the picture with the expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Graphic.hpp"
#include "games/game05/Game5_Animacao.hpp"
#include "tests/support/Harness.hpp"

namespace {

// cont is the frame counter the animation starts with. It may lie beyond the list: with two frames
// and cont 5, the first picture shown must be frame 0.
struct Case {
    const char* name;
    std::vector<Game5_Animacao::Imagem> imgs;
    int cont;
    /// The emoji and width shown after each half second, from the first.
    std::vector<std::pair<std::string, float>> shown;
};

class Game5_AnimacaoTest : public ::testing::TestWithParam<Case> {};

TEST_P(Game5_AnimacaoTest, ShowsTheNextFrameAtItsOwnSizeEveryHalfSecond) {
    Harness h;
    h.Engine().scenes.Register("Aquario", [](engine::Scene& scene) {
        engine::SceneObject& peixe = scene.Create("Peixe");
        peixe.rect = engine::LayoutRect::At({0.5f, 0.5f}, {0, 0}, {100, 100});
        // This emoji and the width of 100 appear in no frame list, so NoFramesChangesNothing can
        // tell an untouched picture from an animated one.
        peixe.AddComponent<engine::Picture>().emoji = "🐟";
        auto& animacao = peixe.AddComponent<Game5_Animacao>();
        animacao.Imgs = GetParam().imgs;
        animacao.cont = GetParam().cont;
    });
    h.Load("Aquario");
    const engine::SceneObject& peixe = h.Get("Peixe");
    h.Run(Game5_Animacao::kSegundos / 2);  // each look falls halfway between two frames
    for (const auto& [emoji, width] : GetParam().shown) {
        h.Run(Game5_Animacao::kSegundos);
        EXPECT_EQ(peixe.GetComponent<engine::Picture>()->emoji, emoji);
        EXPECT_EQ(peixe.rect->sizeDelta.x, width);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Game5_AnimacaoTest,
    ::testing::Values(Case{"CyclesFromTheFirst", {{"🐠", {140, 140}}, {"🐡", {120, 140}}}, 0,
                           {{"🐠", 140}, {"🐡", 120}, {"🐠", 140}, {"🐡", 120}}},
                      Case{"BeginsAgainAfterTheLast", {{"🐠", {140, 140}}, {"🐡", {120, 140}}}, 5, {{"🐠", 140}, {"🐡", 120}}},
                      Case{"NoFramesChangesNothing", {}, 0, {{"🐟", 100}, {"🐟", 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
