/*
 * Lets the character skate into the first kiosk and checks the shop there: when the access panel
 * shows, which item is marked, what a purchase changes and what happens without enough money.
 * Enter must come first, as it fills the store and loads the scene; OpenTheShop then rides into
 * the area and opens the shop from the panel. The open shop pauses the game, and a purchase or
 * FecharLoja resumes it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiSpace.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"
#include "world/ControleGame.hpp"

namespace {

/// Davi skates into the first kiosk's area (60 m along the beach, 12 m long) and shops there. Items:
/// 0 water $3 (drink), 1 orange juice $5 (drink), 3 sandwich $6 (food).
class KioskTest : public ::testing::Test {
protected:
    Harness h;

    void Enter(int money, float energy = 0.5f) {
        // Money and needs are put in the store before the load, for the scene to start from.
        Estaticos3D::Logado = "Davi";
        Estaticos3D::COM3D = "S";
        h.Store().SetString("Sexo_Davi", "M");
        h.Store().SetInt("Davi_Grana", money);
        h.Store().SetFloat("Davi_Energia", energy);
        h.Store().SetFloat("Davi_Sede", 0.4f);
        h.Store().SetFloat("Davi_Fome", 0.3f);
        h.Load("Game");
        h.Steps(1);
    }
    void OpenTheShop() {
        // Falls within the panel's time: it is still hidden after 4.5 s, shown after 5.5 s and
        // gone after 7 s.
        h.Run(5.6);
        ASSERT_TRUE(h.Active("PLoja"));
        h.Click("Access");
        ASSERT_TRUE(h.Active("Loja"));
    }
    // Valor takes 0 for energy, 1 for thirst and 2 for hunger, each full at 1.
    ControleGame& Controle() const { return *h.Get("Controle").GetComponent<ControleGame>(); }
};

TEST_F(KioskTest, TheAccessPanelShowsWhileTheCharacterIsInTheKiosksArea) {
    Enter(0);
    h.Run(4.5);
    EXPECT_FALSE(h.Active("PLoja"));
    h.Run(1);
    EXPECT_TRUE(h.Active("PLoja"));
    EXPECT_EQ(Estaticos3D::Loja, 1);
    h.Run(1.5);
    EXPECT_FALSE(h.Active("PLoja"));
}

TEST_F(KioskTest, TheChosenItemStandsInAGlowThatFollowsTheChoice) {
    Enter(10);
    OpenTheShop();
    const auto centre = [this](const char* path) { return engine::WorldCenter(h.Get(path)); };
    EXPECT_EQ(centre("Escolhido"), centre("Item0"));  // what Buy buys before any choice
    h.Click("Item4");
    EXPECT_EQ(centre("Escolhido"), centre("Item4"));
    // Closing without buying keeps the choice for the next opening.
    h.Click("FecharLoja");
    h.Click("Access");
    EXPECT_EQ(centre("Escolhido"), centre("Item4"));
    h.Click("Comprar");
    EXPECT_EQ(Estaticos3D::GRANA, 7);  // the banana, $3
}

struct Purchase {
    const char* name;
    int money;
    float energy;
    const char* item;  // nothing: buy without choosing
    int moneyAfter;
    bool drink;  // refills thirst, else hunger
    // A purchase adds 0.2 and stops at 1, so 0.5 becomes 0.7 and 0.9 becomes 1. A stored energy of
    // 0 enters the ride as 0.3 and ends at 0.5.
    float energyAfter;
};
class KioskPurchaseTest : public KioskTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(KioskPurchaseTest, APurchaseRefillsItsNeedGivesEnergyBackAndPays) {
    const Purchase& p = GetParam();
    Enter(p.money, p.energy);
    // Set so that the check after buying can see it cleared.
    Estaticos3D::chamandoDid = true;
    OpenTheShop();
    EXPECT_TRUE(Estaticos3D::Pausa);
    // Read with the shop open and the ride paused, so the need the item does not refill can be
    // compared afterwards.
    const float thirst = Controle().Valor(1), hunger = Controle().Valor(2);
    EXPECT_EQ(h.Text("GranaLoja"), "$" + std::to_string(p.money) + ".00");
    if (*p.item) h.Click(p.item);
    h.Click("Comprar");
    EXPECT_FALSE(h.Active("Loja"));
    EXPECT_FALSE(Estaticos3D::Pausa);
    EXPECT_FALSE(Estaticos3D::chamandoDid);
    EXPECT_EQ(Estaticos3D::GRANA, p.moneyAfter);
    EXPECT_EQ(h.Store().GetInt("Davi_Grana"), p.moneyAfter);
    EXPECT_EQ(h.Text("GranaLoja"), "$" + std::to_string(p.moneyAfter) + ".00");
    h.Steps(1);
    EXPECT_EQ(h.Text("TxtGrana"), "$" + std::to_string(p.moneyAfter) + ",00");
    EXPECT_FLOAT_EQ(Controle().Valor(1), p.drink ? 1 : thirst);
    EXPECT_FLOAT_EQ(Controle().Valor(2), p.drink ? hunger : 1);
    EXPECT_FLOAT_EQ(Controle().Valor(0), p.energyAfter);
    EXPECT_TRUE(h.Engine().log.Contains("Tipo Item::: "));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KioskPurchaseTest,
    ::testing::Values(Purchase{"JuiceWithJustEnough", 5, 0.5f, "Item1", 0, true, 0.7f},
                      Purchase{"SandwichFillsHungerAndEnergyStopsAtFull", 20, 0.9f, "Item3", 14, false, 1},
                      Purchase{"BuyWithoutChoosingBuysTheFirst", 10, 0.5f, "", 7, true, 0.7f},
                      Purchase{"ExhaustedEnergyComesBackFromPointThree", 10, 0.f, "Item0", 7, true, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// One dollar short of the juice: the shop stays open and the game paused until FecharLoja is
// pressed.
TEST_F(KioskTest, TooLittleMoneyShowsTheMessageAndChangesNothing) {
    Enter(4);
    OpenTheShop();
    const float thirst = Controle().Valor(1);
    h.Click("Item1");
    EXPECT_EQ(h.Text("textoLoja"), "Orange juice: Pay $5.00");
    h.Click("Comprar");
    EXPECT_TRUE(h.Active("MsgSemGrama"));
    EXPECT_TRUE(h.Active("Loja"));
    EXPECT_TRUE(Estaticos3D::Pausa);
    EXPECT_EQ(h.Store().GetInt("Davi_Grana"), 4);
    EXPECT_FLOAT_EQ(Controle().Valor(1), thirst);
    h.Click("Item0");  // choosing again hides the message
    EXPECT_FALSE(h.Active("MsgSemGrama"));
    h.Click("FecharLoja");
    EXPECT_FALSE(h.Active("Loja"));
    EXPECT_FALSE(Estaticos3D::Pausa);
}

TEST_F(KioskTest, APurchaseAfterTheLastDeductionSavesTheRide) {
    Enter(10, 0.3f);
    Controle().ControlaEnergia(0.35f);  // down to -0.05: the next deduction would end the world
    OpenTheShop();
    h.Click("Item0");
    h.Click("Comprar");
    // This is -0.05 plus the purchase's 0.2. The deduction that follows starts from above zero, so
    // the world goes on.
    EXPECT_FLOAT_EQ(Controle().Valor(0), 0.15f);
    Controle().ControlaEnergia(ControleGame::kDeducao);
    h.Steps(1);
    EXPECT_EQ(h.TopScene(), "Game");
}

}  // namespace
