/*
 * Checks that the beach pictures of several screens do not touch what is drawn over them, at
 * several screen sizes. The walk through the canvas follows drawing order and collects the visible
 * things that come after a decoration. Each is then reduced to an upright box and compared with
 * the decoration's own box. The comparison waits until the entrance motions are over, since the
 * boxes are taken from where things stand at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"
#include "tests/support/Harness.hpp"

namespace {

struct Box {
    glm::vec2 min, max;
    // Boxes that merely share an edge do not overlap: one that ends at x = 10 and one that starts
    // at x = 10 are clear of each other.
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

Box BoxOf(const engine::SceneObject& object) {
    const auto corners = engine::WorldCorners(object);
    // Both ends start at a real corner, not at zero, and then grow to take in the others, so a
    // rotated object gets the upright box around it.
    Box box{corners[0], corners[0]};
    for (const glm::vec2& corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    return box;
}

bool Shows(const engine::SceneObject& object) {
    const auto* picture = object.GetComponent<engine::Picture>();
    // A button counts even without a visible picture; a picture counts when it is enabled and has
    // some opacity or an emoji.
    return object.GetComponent<engine::Button>() ||
           (picture && picture->enabled && (picture->color.a > 0 || !picture->emoji.empty()));
}

/// What is drawn after `decoration` (and so over it), in drawing order.
void CollectDrawnAfter(const engine::SceneObject& object, const engine::SceneObject& decoration, bool& after,
                       std::vector<const engine::SceneObject*>& out) {
    // An inactive object hides its children too, so the whole branch is left out.
    if (!object.ActiveSelf()) return;
    // The flag is shared by the whole recursion: once the decoration is met, it stays true for the
    // objects visited later.
    if (&object == &decoration) after = true;
    else if (after && Shows(object)) out.push_back(&object);
    for (const auto& child : object.Children()) CollectDrawnAfter(*child, decoration, after, out);
}

struct SceneryCase {
    std::string scene;
    glm::ivec2 screen;
};

class SceneryTest : public ::testing::TestWithParam<SceneryCase> {};

/// A decoration half hidden behind a button or a card looks like a mistake: the beach's pictures stay
/// clear of everything drawn over them.
TEST_P(SceneryTest, TheBeachDecorationsAreNotHalfHiddenBehindWhatIsDrawnOverThem) {
    Harness h;
    // Set before the load, so that the scene opens at the size under test.
    h.Engine().screenSize = GetParam().screen;
    h.Load(GetParam().scene);
    h.Run(1.0);  // every entrance motion is over
    const std::vector<std::string> decorations{"Sol", "Palmeira", "Concha", "Guarda-sol"};
    for (const std::string& decoration : decorations) {
        std::vector<const engine::SceneObject*> over;
        bool after = false;
        CollectDrawnAfter(h.Get("Canvas"), h.Get(decoration), after, over);
        for (const engine::SceneObject* object : over) {
            // Decorations may overlap one another; only other things over them count.
            if (std::find(decorations.begin(), decorations.end(), object->name) != decorations.end()) continue;
            EXPECT_FALSE(BoxOf(h.Get(decoration)).Overlaps(BoxOf(*object))) << decoration << " is behind " << object->Path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneryTest,
                         ::testing::Values(SceneryCase{"Main", {1920, 1080}}, SceneryCase{"Games", {1920, 1080}},
                                           SceneryCase{"Games", {2160, 1080}}, SceneryCase{"Games", {1024, 768}},
                                           SceneryCase{"Main", {1024, 768}}, SceneryCase{"Fim", {1920, 1080}},
                                           SceneryCase{"Tutorial", {1920, 1080}}, SceneryCase{"Tutorial", {1024, 768}},
                                           SceneryCase{"Gameplay", {1920, 1080}}, SceneryCase{"Start", {1920, 1080}}));

}  // namespace
