/*
 * Tests the support component alone, in a bare scene: it hands an address to the platform
 * unchanged and unloads its own scene.
 */
#include <gtest/gtest.h>

#include "screens/Suporte.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(SuporteTest, ClosesItsOwnSceneAndHandsLinksToThePlatform) {
    Harness game;
    // This builder makes a scene with nothing but the component, so no button or layout takes
    // part.
    game.Engine().scenes.Register("Suporte", [](engine::Scene& scene) { scene.Create("Painel").AddComponent<Suporte>(); });
    game.Load("Main");
    game.Engine().LoadOnTop("Suporte");
    auto* support = game.Engine().FindComponent<Suporte>();
    ASSERT_NE(support, nullptr);
    support->ClicouURL("https://example.org/help");
    EXPECT_EQ(game.Platform().opened, "https://example.org/help");
    support->ClicouVoltar();
    EXPECT_EQ(game.TopScene(), "Main");
    EXPECT_EQ(game.Engine().LoadedScenes().size(), 1u);
}

}  // namespace
