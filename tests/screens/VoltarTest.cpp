/*
 * Presses back in a game scene and checks where it leads. SetUp brings the button in through
 * CarregaVoltar without choosing a mode. The tests set COM3D only afterwards, and the same start
 * then ends in "Games" or "Game", so the mode is read at the press.
 */
#include <gtest/gtest.h>

#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

class VoltarTest : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        Estaticos3D::Logado = "Maria";
        Estaticos3D::GameAtual = 2;
        h.Load("Titulo");  // stands for a game scene
        Estaticos3D::CarregaVoltar();
    }
    // The cast holds because the harness was given no store and made a MemoryStore; another kind
    // would throw std::bad_cast.
    const auto& StoredValues() { return dynamic_cast<engine::MemoryStore&>(h.Store()).Values(); }
};

TEST_F(VoltarTest, In2DTheBackButtonReturnsToTheGamesMenuAndStoresNothing) {
    Estaticos3D::COM3D = "N";
    h.Click("Voltar");
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_TRUE(StoredValues().empty());
}

TEST_F(VoltarTest, TheBackKeyPressesTheBackButton) {
    Estaticos3D::COM3D = "N";
    h.PressBack();
    EXPECT_EQ(h.TopScene(), "Games");
}

TEST_F(VoltarTest, InWorldModeTheBackButtonUnpausesAndTakesTheWorld) {
    Estaticos3D::COM3D = "S";
    Estaticos3D::Pausa = true;
    h.Click("Voltar");
    EXPECT_FALSE(Estaticos3D::Pausa);
    EXPECT_EQ(h.TopScene(), "Game");
    EXPECT_TRUE(StoredValues().empty());
}

}  // namespace
