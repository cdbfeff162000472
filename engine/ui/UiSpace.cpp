/*
 * Turns layout rectangles into screen-pixel geometry, and uses it to find what the pointer hits
 * and which controls and texts are cut off, overflowing or too small. WorldCorners is the base for
 * bounds, centres and edge lengths, while ContainsPoint goes the other way and brings the point
 * into the object's local space. The hit test and the layout checks share one kind of walk:
 * canvases back to front, each object before its children, an inactive object skipped with its
 * whole subtree. In the hit test a later find replaces an earlier one; the checks append, so their
 * lists come out back to front.
 */
#include "engine/ui/UiSpace.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextInput.hpp"
#include "engine/ui/VerticalLayout.hpp"

namespace engine {

std::vector<const SceneObject*> CanvasesInDrawOrder(const Engine& engine) {
    std::vector<const SceneObject*> canvases;
    for (const auto& scene : engine.LoadedScenes())
        for (const auto& top : scene->Root().Children())
            if (top->GetComponent<Canvas>()) canvases.push_back(top.get());
    // The sort must be stable: canvases with equal sortOrder keep the load order they were
    // collected in.
    std::stable_sort(canvases.begin(), canvases.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->GetComponent<Canvas>()->sortOrder < b->GetComponent<Canvas>()->sortOrder;
    });
    return canvases;
}

namespace {
// The pivot is the local origin, so the low corner lies pivot * size before it: pivot (0.5, 0) and
// size (200, 80) give (-100, 0). Reads `rect` unchecked, so callers test it first.
glm::vec2 LocalMin(const SceneObject& object) {
    const glm::vec2 size = object.RectSize();
    return -object.rect->pivot * size;
}
}  // namespace

// Without a layout rectangle the low corner is taken as the object's own origin. Callers index the
// result by its order, so edges such as [2] - [3] (top) and [3] - [0] (left) depend on it.
std::array<glm::vec2, 4> WorldCorners(const SceneObject& object) {
    const glm::mat4 world = object.WorldMatrix();
    const glm::vec2 min = object.rect ? LocalMin(object) : glm::vec2(0);
    const glm::vec2 max = min + object.RectSize();
    const auto at = [&](float x, float y) { return glm::vec2(world * glm::vec4(x, y, 0, 1)); };
    return {at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)};
}

Bounds WorldBounds(const SceneObject& object) {
    const auto corners = WorldCorners(object);
    // Starts from a real corner rather than zero, which would stretch the box to the screen's
    // origin.
    Bounds bounds{corners[0], corners[0]};
    for (const glm::vec2 corner : corners) {
        bounds.low = glm::min(bounds.low, corner);
        bounds.high = glm::max(bounds.high, corner);
    }
    return bounds;
}

bool ContainsPoint(const SceneObject& object, glm::vec2 worldPoint) {
    if (!object.rect) return false;
    // Testing in local space keeps the comparison a plain range check however the object is turned
    // or scaled; the edges count as inside.
    const glm::vec4 local = glm::inverse(object.WorldMatrix()) * glm::vec4(worldPoint, 0, 1);
    const glm::vec2 min = LocalMin(object);
    const glm::vec2 max = min + object.RectSize();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

glm::vec2 WorldCenter(const SceneObject& object) {
    const auto corners = WorldCorners(object);
    // The midpoint of a diagonal is the centre whatever the pivot or rotation.
    return (corners[0] + corners[2]) * 0.5f;
}

float PixelScale(const SceneObject& object) {
    const glm::mat4 world = object.WorldMatrix();
    // Column 1 is where the local y unit vector lands. Its length ignores rotation: scale 1.5
    // turned by 90 degrees gives (-1.5, 0), still 1.5.
    return glm::length(glm::vec2(world[1]));
}

const FittedText& ShownText(const TextLabel& label, TextMeasurer& measurer) {
    const auto corners = WorldCorners(label.Object());
    // As the backend takes the box: the length of its top and left edges, wrapped at whole pixels.
    const float width = glm::length(corners[2] - corners[3]);
    const float height = glm::length(corners[3] - corners[0]);
    // The width is kept at 1 or more because a wrap width of 0 means no limit to BreakLines.
    return label.Fitted(measurer, {std::max(1, static_cast<int>(width)), height}, PixelScale(label.Object()));
}

namespace {
// `topmost` is overwritten by each later hit, so children win over their parent and later siblings
// over earlier ones. A child is tested even when the point misses its parent, unless the parent
// has a Mask.
void CollectHits(const SceneObject& object, glm::vec2 point, SceneObject*& topmost) {
    if (!object.ActiveSelf()) return;
    // What a mask clips away cannot be pressed either.
    if (object.GetComponent<Mask>() && !ContainsPoint(object, point)) return;
    for (const auto& component : object.Components()) {
        const Graphic* graphic = component->AsGraphic();
        if (graphic && graphic->enabled && graphic->raycastTarget && ContainsPoint(object, point)) {
            topmost = const_cast<SceneObject*>(&object);
            break;
        }
    }
    for (const auto& child : object.Children()) CollectHits(*child, point, topmost);
}
}  // namespace

SceneObject* HitTest(const Engine& engine, glm::vec2 point) {
    SceneObject* topmost = nullptr;
    for (const SceneObject* canvas : CanvasesInDrawOrder(engine)) CollectHits(*canvas, point, topmost);
    return topmost;
}

namespace {

// A button counts even without a label; a label counts only when enabled and not empty.
bool MustBeSeenWhole(const SceneObject& object) {
    if (object.GetComponent<Button>()) return true;
    const auto* label = object.GetComponent<TextLabel>();
    return label && label->enabled && !label->text.empty();
}

void CollectCutOff(const SceneObject& object, glm::vec2 screen, std::vector<const SceneObject*>& out) {
    // A mask ends the walk for its own object as well as for what lies under it.
    if (!object.ActiveSelf() || object.GetComponent<Mask>()) return;
    if (object.rect && MustBeSeenWhole(object)) {
        constexpr float kSlack = 1;
        for (const glm::vec2 corner : WorldCorners(object))
            if (corner.x < -kSlack || corner.y < -kSlack || corner.x > screen.x + kSlack || corner.y > screen.y + kSlack) {
                out.push_back(&object);
                // One corner outside is enough; going on would list the object once per corner.
                break;
            }
    }
    for (const auto& child : object.Children()) CollectCutOff(*child, screen, out);
}

}  // namespace

std::vector<const SceneObject*> CutOffAtScreenEdge(const Engine& engine) {
    std::vector<const SceneObject*> cut;
    for (const SceneObject* canvas : CanvasesInDrawOrder(engine)) CollectCutOff(*canvas, engine.screenSize, cut);
    return cut;
}

namespace {

void CollectOverflows(const SceneObject& object, TextMeasurer& measurer, std::vector<TextOverflow>& out) {
    if (!object.ActiveSelf()) return;
    const auto* label = object.rect ? object.GetComponent<TextLabel>() : nullptr;
    // A label faded to almost nothing is not seen, so its overflow is not reported.
    if (label && label->enabled && !label->text.empty() && label->color.a * label->FadeAlpha() > 0.001f) {
        const FittedText& shown = ShownText(*label, measurer);
        const auto corners = WorldCorners(object);
        // A pixel to spare, as the edge check allows, for boxes a hair off whole pixels.
        const TextBox box{static_cast<int>(glm::length(corners[2] - corners[3])) + 1,
                          glm::length(corners[3] - corners[0]) + 1};
        // Rounded as the backend rounds font sizes, so the check uses the size that is drawn.
        const int size = static_cast<int>(std::lround(shown.fontSize));
        // The spare pixel is taken off the reported width again: a box 200.4 pixels wide is tested
        // as 201 and reported as 200. The room in lines is still counted with the spare pixel in
        // the height.
        if (size >= 1 && !FitsBox(shown.block, size, box, 0))
            out.push_back({&object, shown.block.lineCount, LinesThatFit(box.height, size, shown.block.lineSkip),
                           shown.block.width, box.width - 1});
    }
    for (const auto& child : object.Children()) CollectOverflows(*child, measurer, out);
}

}  // namespace

std::vector<TextOverflow> OverflowingTexts(const Engine& engine) {
    std::vector<TextOverflow> overflows;
    for (const SceneObject* canvas : CanvasesInDrawOrder(engine))
        CollectOverflows(*canvas, engine.GetTextMeasurer(), overflows);
    return overflows;
}

namespace {

// Drag handlers count too, so a ScrollArea is held to the minimum size like a button.
bool Pressed(const SceneObject& object) {
    if (object.GetComponent<Button>() || object.GetComponent<TextInput>()) return true;
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [](const auto& component) { return component->HandlesDrag(); });
}

struct Minimums {
    float control;
    float text;
};

bool Resizing(const SceneObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [](const auto& component) { return component->Resizing(); });
}

// One object can be listed twice, once as a control and once as a text, when it is both and each
// is too small.
void CollectTooSmall(const SceneObject& object, TextMeasurer& measurer, Minimums least, std::vector<TooSmall>& out) {
    // Returning here leaves out the children too, since their size on screen follows the object
    // being resized.
    if (!object.ActiveSelf() || Resizing(object)) return;
    if (PixelScale(object) <= 0) return;
    if (object.rect && Pressed(object)) {
        const auto corners = WorldCorners(object);
        // Two adjacent edges give both side lengths, even when rotated. A 120 by 40 button against
        // a minimum of 44 is reported with 40.
        const float side = std::min(glm::length(corners[1] - corners[0]), glm::length(corners[3] - corners[0]));
        if (side < least.control) out.push_back({&object, false, side});
    }
    const auto* label = object.rect ? object.GetComponent<TextLabel>() : nullptr;
    if (label && label->enabled && !label->text.empty() && label->color.a * label->FadeAlpha() > 0.001f) {
        const float size = ShownText(*label, measurer).fontSize;
        if (size < least.text) out.push_back({&object, true, size});
    }
    for (const auto& child : object.Children()) CollectTooSmall(*child, measurer, least, out);
}

}  // namespace

std::vector<TooSmall> TooSmallOnScreen(const Engine& engine, float control, float text) {
    std::vector<TooSmall> small;
    for (const SceneObject* canvas : CanvasesInDrawOrder(engine))
        CollectTooSmall(*canvas, engine.GetTextMeasurer(), {control, text}, small);
    return small;
}

}  // namespace engine
