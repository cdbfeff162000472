/*
 * Steps a card's turn through a simulated engine and checks its width, its swap callback and its
 * sound at chosen moments. The fixture's one card turns in 0.4 s, so the tests move in 0.1 s
 * strides: the width shrinks until 0.2 s, the callback runs there, and the card is whole again at
 * 0.4 s. The callbacks raise a shared counter, which shows both that a swap came and that it came
 * only once.
 */
#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/Mixer.hpp"
#include "frame/CardTurn.hpp"
#include "frame/Widgets.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// One card on a canvas, turning in 0.4 s (0.2 s each half).
class CardTurnTest : public ::testing::Test {
protected:
    Harness h;
    int swaps = 0;

    void SetUp() override {
        h.Engine().scenes.Register("Mesa", [](engine::Scene& scene) {
            auto& card = Widgets::Panel(Widgets::MakeCanvas(scene, "Canvas"), "Carta",
                                        engine::LayoutRect::At({0.5f, 0.5f}, {0, 0}, {230, 230}));
            card.Object().AddComponent<CardTurn>().seconds = 0.4f;
        });
        h.Load("Mesa");
    }
    engine::SceneObject& Card() { return h.Get("Carta"); }
    CardTurn& Turn() { return *Card().GetComponent<CardTurn>(); }
    float Width() { return Card().transform.localScale.x; }
    void StartTurn(float delay = 0) {
        Turn().Turn([this] { ++swaps; }, delay);
    }
};

TEST_F(CardTurnTest, NarrowsAlongItsEasingSwapsAtTheHalfAndComesBackWhole) {
    StartTurn();
    h.Run(0.1);
    // 0.1 s of the 0.2 s half gives an easing input of 0.5.
    EXPECT_NEAR(Width(), 1 - engine::Ease(engine::Easing::InQuad, 0.5f), 1e-4);
    EXPECT_EQ(swaps, 0);
    h.Run(0.1);
    EXPECT_EQ(swaps, 1);
    EXPECT_LT(Width(), 0.01f);
    h.Run(0.1);
    // At 0.3 s the second half is also at 0.5, but here the easing gives the width itself, not
    // what is taken from 1.
    EXPECT_NEAR(Width(), engine::Ease(engine::Easing::OutBack, 0.5f), 1e-4);
    EXPECT_GT(Width(), 0.5f);
    EXPECT_TRUE(Turn().Turning());
    h.Run(0.1);
    EXPECT_FALSE(Turn().Turning());
    EXPECT_FLOAT_EQ(Width(), 1);
    EXPECT_EQ(swaps, 1);
}

TEST_F(CardTurnTest, WaitsForItsDelayAndSoundsAsItStarts) {
    Turn().sound = h.Engine().Clips().Get("fx:flip");
    StartTurn(0.5f);
    h.Run(0.5 - Harness::kFrame);
    EXPECT_FLOAT_EQ(Width(), 1);
    EXPECT_TRUE(h.Mixer().played.empty());
    // The step that completes the delay plays the sound; the narrowing is checked one step later.
    h.Steps(1);
    EXPECT_EQ(h.Mixer().played, std::vector<std::string>{"fx:flip"});
    h.Steps(1);
    EXPECT_LT(Width(), 1);
    h.Run(0.4);
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(h.Mixer().played.size(), 1u);
}

TEST_F(CardTurnTest, ANewTurnFirstShowsTheSideOfTheOneUnderWay) {
    StartTurn();
    h.Run(0.1);
    // Turning again ends the first turn inside this call: its callback runs and the width is
    // restored before any step passes.
    StartTurn();
    EXPECT_EQ(swaps, 1);
    EXPECT_FLOAT_EQ(Width(), 1);
    h.Run(0.4);
    EXPECT_EQ(swaps, 2);
    EXPECT_FLOAT_EQ(Width(), 1);
}

TEST_F(CardTurnTest, HidingTheCardFinishesTheTurnAtOnce) {
    StartTurn();
    h.Run(0.1);
    // The callback must run within this call, as no step follows it.
    Card().SetActive(false);
    EXPECT_EQ(swaps, 1);
    EXPECT_FALSE(Turn().Turning());
    EXPECT_FLOAT_EQ(Width(), 1);
}

TEST_F(CardTurnTest, ComesBackToTheWidthItHadAndCanStartTheNextTurnFromItsSwap) {
    Card().transform.localScale.x = 0.5f;
    Turn().Turn([this] {
        // The second turn must start from the restored 0.5, not from the near-zero width at the
        // half, or it would end too narrow.
        if (++swaps == 1) StartTurn();
    });
    h.Run(0.2);
    EXPECT_EQ(swaps, 1);
    EXPECT_TRUE(Turn().Turning());  // the second turn, begun at the first one's half
    h.Run(0.4);
    EXPECT_EQ(swaps, 2);
    EXPECT_FALSE(Turn().Turning());
    EXPECT_FLOAT_EQ(Width(), 0.5f);
}

TEST(CardTurnCopyTest, ACopyKeepsTheSettingsButNoTurn) {
    Harness h;
    h.Engine().scenes.Register("Mesa", [](engine::Scene& scene) {
        Widgets::MakeCanvas(scene, "Canvas").CreateChild("Carta").AddComponent<CardTurn>().seconds = 0.8f;
    });
    h.Load("Mesa");
    auto& turn = *h.Get("Carta").GetComponent<CardTurn>();
    int swaps = 0;
    // Started before the copy is made, so a turn carried over would show in the copy.
    turn.Turn([&swaps] { ++swaps; });
    const CardTurn copy(turn);
    EXPECT_FLOAT_EQ(copy.seconds, 0.8f);
    EXPECT_FALSE(copy.Turning());
}

}  // namespace
