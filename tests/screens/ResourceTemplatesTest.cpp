/*
 * Checks the banner and the loading overlay, which appear over scenes, by what they leave behind:
 * how long they stay, whether they catch presses and whether they are gone after a load that
 * failed. A store that loses its writes brings up the banner, and builders that throw or scene
 * names that do not exist make loads fail. After a failure the tests press a control of the scene
 * still on screen, as a leftover overlay would swallow that press.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Graphic.hpp"
#include "screens/Main.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// A store on a device that takes nothing: every write fails (and is shown for the run all the same).
class LosingStore : public engine::MemoryStore {
public:
    // The value goes into memory first, so the run can read it back even though the store now says
    // it cannot keep it.
    void SetString(const std::string& key, const std::string& value) override {
        MemoryStore::SetString(key, value);
        failed_ = true;
    }
    // Turns false at the first string write and stays false for the life of the store.
    bool Keeps() const override { return !failed_; }

private:
    bool failed_ = false;
};

void MakeProfile(Harness& h, const std::string& name) {
    h.Click("Nome");
    h.Type(name);
    // The switch is pressed only while world mode is on, since a press when it is off would turn
    // it on again. With it off, Play leads to the games menu.
    if (Estaticos3D::COM3D == "S") h.Click("With3D");
    h.Click("Play");
}

bool BannerShown(Harness& h) {
    const engine::SceneObject* banner = h.Engine().FindPath("SemGravar");
    // A banner that does not exist and one that is inactive both count as not shown.
    return banner && banner->ActiveInHierarchy();
}

TEST(ResourceTemplatesTest, AStoreThatCannotKeepIsToldOnceOverEveryScene) {
    const std::pair<int, const char*> languages[] = {{0, "Your progress cannot be saved on this device."},
                                                     {1, "Seu progresso não pode ser salvo neste aparelho."},
                                                     {2, "Tu progreso no se puede guardar en este dispositivo."}};
    for (const auto& [language, text] : languages) {
        SCOPED_TRACE(text);
        // A new harness and store for each language, because the banner is shown once per run.
        Harness h(std::make_unique<LosingStore>());
        Estaticos3D::IDIOMA = language;
        h.Load("Main");
        h.Steps(2);
        EXPECT_FALSE(BannerShown(h));
        MakeProfile(h, "Maria");  // the write fails, and the menu changes scene in the same step
        ASSERT_EQ(h.TopScene(), "Games");
        ASSERT_TRUE(BannerShown(h));
        EXPECT_EQ(h.Text("SemGravar"), text);
        h.Run(2);
        h.Click("Back");  // a new scene takes the rest of the time
        EXPECT_EQ(h.TopScene(), "Main");
        EXPECT_TRUE(BannerShown(h));
        // The banner's time goes on across the scene change: it still shows after 2 seconds and is
        // gone after about 6 in all.
        h.Run(4);
        EXPECT_FALSE(BannerShown(h));
        MakeProfile(h, "Pedro");  // once per run
        EXPECT_EQ(h.TopScene(), "Games");
        h.Steps(2);
        EXPECT_FALSE(BannerShown(h));
    }
}

TEST(ResourceTemplatesTest, TheCannotKeepBannerCatchesNoPress) {
    Harness h(std::make_unique<LosingStore>());
    h.Load("Main");
    MakeProfile(h, "Maria");
    ASSERT_TRUE(BannerShown(h));
    int graphics = 0;
    std::vector<const engine::SceneObject*> open{&h.Get("SemGravar")};
    // Walks the banner's whole tree with a stack, as one child that catches presses would be
    // enough to block the menu.
    while (!open.empty()) {
        const engine::SceneObject* at = open.back();
        open.pop_back();
        for (const auto& child : at->Children()) open.push_back(child.get());
        if (const auto* graphic = at->GetComponent<engine::Graphic>()) {
            ++graphics;
            EXPECT_FALSE(graphic->raycastTarget) << at->Path();
        }
    }
    // Keeps the walk from passing without having found any graphics to check.
    EXPECT_GE(graphics, 2);
    h.Click("BtnGame2");
    EXPECT_EQ(h.TopScene(), "Titulo");
}

TEST(ResourceTemplatesTest, ALoadingOverlayWhoseLoadFailedLeavesNothingToCatchTheNextPress) {
    Harness h;
    Estaticos3D::GameAtual = 16;
    // The builder throws, so the load fails after Play has already asked for it.
    h.Engine().scenes.Register("Game16", [](engine::Scene&) { throw std::runtime_error("its content is broken"); });
    h.Load("Titulo");
    h.Click("Play");
    EXPECT_EQ(h.Engine().FindPath("Load"), nullptr);
    EXPECT_TRUE(h.Engine().log.Contains("the scene \"Game16\" could not be built"));
    // The title screen is still there, and its language button answers only if nothing lies over
    // it.
    h.Click("Lang1");
    EXPECT_EQ(Estaticos3D::IDIOMA, 1);
}

TEST(ResourceTemplatesTest, PlayForAWorldProfileWhoseSceneCannotLoadLeavesTheMenuPressable) {
    Harness h;
    h.Load("Main");
    // Set after the load, because the component does not exist before it.
    h.Get("Controle").GetComponent<Main>()->ProximaCena = "Nowhere";
    h.Click("Nome");
    h.Type("Maria");
    h.Click("Play");  // world mode, into a scene that does not exist
    EXPECT_TRUE(h.Engine().log.Contains("no scene named \"Nowhere\""));
    EXPECT_EQ(h.Engine().FindPath("Load"), nullptr);
    EXPECT_EQ(h.TopScene(), "Main");
    EXPECT_EQ(Estaticos3D::COM3D, "S");
    h.Click("With3D");
    EXPECT_EQ(Estaticos3D::COM3D, "N");
}

TEST(ResourceTemplatesTest, ALoadingOverlayGoesWithTheSceneItCovers) {
    Harness h;
    h.Load("Games");
    h.Click("BtnGame2");
    EXPECT_EQ(h.TopScene(), "Titulo");
    EXPECT_EQ(h.Engine().FindPath("Load"), nullptr);
}

}  // namespace
