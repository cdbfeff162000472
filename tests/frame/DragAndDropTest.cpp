/*
 * Drags a piece over a board with simulated pointer input and checks where it ends up and what its
 * drop event reports. Open builds the board from a list of areas, lets a test adjust the piece
 * while the scene is being built, and adds a listener that writes the static pair in
 * DidaticosPrincipal down as text. Tests about the resting place clear Volta after Open returns,
 * because a released piece otherwise jumps back to its start and hides where it was dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Body2D.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "frame/DragAndDrop.hpp"
#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

using engine::LayoutRect;
using engine::SceneObject;

/// A board of "Colisor" areas and a piece, "Peca", that reports each drop in `drops` as the pair stored.
class DragAndDropTest : public ::testing::Test {
protected:
    Harness h;
    std::vector<std::string> drops;

    // The pair is static, so without this a test could read objects left by the one before it.
    void SetUp() override { DidaticosPrincipal::ColisorAndObjeto = {}; }

    // `configure` runs last in the building of the scene, after the listener is attached. The
    // result is the piece's component in the loaded scene, two steps old.
    DragAndDrop& Open(const std::vector<std::pair<std::string, glm::vec2>>& areas,
                      const std::function<void(DragAndDrop&)>& configure = {}) {
        // `areas` and `configure` are captured by copy, so the builder does not depend on how long
        // the caller's arguments live.
        h.Engine().scenes.Register("Arrasto", [this, areas, configure](engine::Scene& scene) {
            SceneObject& canvas = Widgets::SkyScreen(scene);
            for (const auto& [name, at] : areas) {
                SceneObject& area = Widgets::Panel(canvas, name, LayoutRect::At({0.5f, 0.5f}, at, {300, 300})).Object();
                area.tag = "Colisor";
                area.AddComponent<engine::TriggerArea>();
            }
            // The piece starts far to the left of the areas, which the tests place around x = 300,
            // so it touches none before it is dragged.
            SceneObject& piece = Widgets::Panel(canvas, "Peca", LayoutRect::At({0.5f, 0.5f}, {-700, -300}, {160, 160})).Object();
            piece.AddComponent<engine::Body2D>().sensor = true;
            auto& drag = piece.AddComponent<DragAndDrop>();
            drag.EventoSoltar.Add([this](SceneObject& owner) {
                const auto& pair = DidaticosPrincipal::ColisorAndObjeto;
                // Slot 0 is the area and slot 1 the piece. An empty slot is written as "-", so two
                // empty ones give "-<-- by Peca".
                drops.push_back((pair[0] ? pair[0]->name : "-") + "<-" + (pair[1] ? pair[1]->name : "-") + " by " + owner.name);
            });
            if (configure) configure(drag);
        });
        h.Load("Arrasto");
        h.Steps(2);
        return *h.Get("Peca").GetComponent<DragAndDrop>();
    }
    glm::vec2 At(const std::string& name) { return glm::vec2(h.Get(name).WorldPosition()); }
};

TEST_F(DragAndDropTest, ADropOnAnAreaIsReportedAsThePairOnceThePieceJumpsBack) {
    Open({{"Alvo", {300, 0}}});
    const glm::vec2 start = At("Peca");
    h.Drag("Peca", "Alvo");
    EXPECT_EQ(drops, (std::vector<std::string>{"Alvo<-Peca by Peca"}));
    EXPECT_EQ(At("Peca"), start);
    // The flag is raised for the drag alone and must be down again after the release.
    EXPECT_FALSE(h.Get("Peca").drawnOnTop);
}

TEST_F(DragAndDropTest, ReleasingOverNothingReportsNothingUnlessTheBallSlotIsFilled) {
    Open({{"Alvo", {300, 0}}});
    // The piece goes straight up at its own x, well away from "Alvo", so the release meets no
    // area.
    h.DragTo(At("Peca"), At("Peca") + glm::vec2(0, 400));
    EXPECT_TRUE(drops.empty());
    // With this slot filled the event fires even over nothing, and both places of the pair are
    // empty.
    Estaticos3D::Game4_Colidiu = &h.Get("Alvo");  // a ball the cue touched
    h.DragTo(At("Peca"), At("Peca") + glm::vec2(0, 400));
    EXPECT_EQ(drops, (std::vector<std::string>{"-<-- by Peca"}));
}

TEST_F(DragAndDropTest, TwoOverlappingAreasReportOnlyOneDrop) {
    // The two areas are 300 wide and only 50 and 40 apart, so a piece dropped on the first lies
    // over both. The test asks for one report and leaves open which area it names.
    Open({{"Alvo", {300, 0}}, {"Outro", {350, 40}}});
    h.Drag("Peca", "Alvo");
    ASSERT_EQ(drops.size(), 1u);
}

TEST_F(DragAndDropTest, OnlyYMovesItVerticallyWithAFixedXOfNothing) {
    Open({}, [](DragAndDrop& drag) {
        drag.somenteY = true;
        // A value of 0 means that no x is fixed: the piece keeps its own x and does not jump to 0.
        drag.XFixo = 0;
    }).Volta = {};  // stays where it is dropped
    const glm::vec2 start = At("Peca");
    // The pointer also moves 500 sideways, which the piece must ignore.
    h.DragTo(start, start + glm::vec2(500, 300));
    EXPECT_EQ(At("Peca").x, start.x);
    EXPECT_NEAR(At("Peca").y, start.y + 300, 0.01f);
}

TEST_F(DragAndDropTest, FollowingTheCursorPutsThePieceUnderTheFingerAtDepthZero) {
    Open({}, [](DragAndDrop& drag) {
        drag.SegueCursor = true;
        // Starts away from depth 0, so that the final 0 shows the drag set it.
        drag.Object().transform.localPosition.z = 5;
    }).Volta = {};
    const glm::vec2 start = At("Peca");
    h.DragTo(start, start + glm::vec2(200, 100));
    EXPECT_EQ(At("Peca"), start + glm::vec2(200, 100));
    EXPECT_EQ(h.Get("Peca").WorldPosition().z, 0);
}

TEST_F(DragAndDropTest, ADestroyedAreaOrPieceReportsNothing) {
    Open({{"Alvo", {300, 0}}});
    h.Get("Alvo").Destroy();
    h.Steps(1);
    h.Drag("Peca", "Peca");  // a press and release in place once the area is gone
    EXPECT_TRUE(drops.empty());

    Open({{"Alvo", {300, 0}}}, [](DragAndDrop& drag) {
        // Destroys the piece from within its own event, while its component is still running
        // TocarSom.
        drag.EventoTocarSom.Add([](SceneObject& owner) { owner.Destroy(); });
    });
    h.Get("Peca").GetComponent<DragAndDrop>()->TocarSom();  // the piece goes
    h.Steps(2);
    EXPECT_TRUE(drops.empty());
    // A null result shows that the piece really left the scene, so the empty list is not just the
    // lack of a drop.
    EXPECT_EQ(h.Engine().FindPath("Peca"), nullptr);
}

TEST_F(DragAndDropTest, ADraggedPieceIsDrawnAboveTheBoardWhileItMoves) {
    Open({{"Alvo", {300, 0}}});
    h.Get("Alvo").SetAsLastSibling();  // drawn over the piece when still
    const glm::vec2 start = At("Peca");
    // Posts the pointer events by hand and sends no release, since the piece has to be looked at
    // in the middle of the drag.
    h.Engine().PostPointer({engine::PointerEvent::Kind::Down, start});
    h.Steps(1);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Move, start + glm::vec2(100, 0)});
    h.Steps(1);
    EXPECT_TRUE(h.Get("Peca").drawnOnTop);
    // Being the last child matters as well as the flag, because "Alvo" held that place when the
    // drag began.
    EXPECT_EQ(h.Get("Peca").Parent()->Children().back().get(), &h.Get("Peca"));
}

TEST_F(DragAndDropTest, ASwitchedOffPieceStaysWhereItIsUntilSwitchedOn) {
    DragAndDrop& drag = Open({{"Alvo", {300, 0}}});
    drag.enabled = false;
    const glm::vec2 start = At("Peca");
    drag.Volta = {};  // a piece that moved would stay where it was dropped
    h.DragTo(start, start + glm::vec2(0, 400));
    EXPECT_EQ(At("Peca"), start);
    drag.enabled = true;
    // The same drag now moves the piece, which shows that the first one failed because of the
    // switch and not because it missed. `start` is still right, as the piece has not moved.
    h.DragTo(start, start + glm::vec2(0, 400));
    EXPECT_NEAR(At("Peca").y, start.y + 400, 0.01f);
}

}  // namespace
