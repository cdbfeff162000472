/*
 * Flattens the scene's canvases into one list of items in screen pixels, back to front, and
 * returns the time of the caret's next blink. An emitter walks each canvas depth first, putting an
 * object's own graphics before its children's, and carries the current clip rectangle down the
 * tree. Objects drawn on top are set aside in the walk and emitted after the rest of their canvas.
 * Once the canvases are in, items hidden behind a full-screen opaque rectangle are cut, and the
 * caret comes last so it lies over everything.
 */
#include "engine/ui/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat4x4.hpp>

#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/TextInput.hpp"
#include "engine/ui/UiSpace.hpp"
#include "engine/ui/VerticalLayout.hpp"
#include "engine/view3d/View3D.hpp"

namespace engine {

namespace {

Color Times(Color color, const Color& tint, float alpha) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

// A rectangle in pixels, y down. A negative width means no clip; a width of 0 is a real clip, as
// two masks that do not overlap leave it.
struct Clip {
    float x = 0, y = 0, w = -1, h = -1;
    bool Active() const { return w >= 0; }
};

struct Emitter {
    DrawList& out;
    double time;
    TextMeasurer& measurer;
    Clip clip;
    /// What is drawn on top of the canvas being walked.
    std::vector<const SceneObject*> raised;

    /// Gives the item the clip; false when the clip hides it entirely.
    bool Clipped(DrawItem& item) const {
        if (!clip.Active()) return true;
        // The test uses the box around the corners, so a rotated item is dropped only when that
        // whole box lies outside; otherwise it carries the clip with it.
        float minX = item.corners[0].x, maxX = minX, minY = item.corners[0].y, maxY = minY;
        for (const auto& corner : item.corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        if (maxX < clip.x || minX > clip.x + clip.w || maxY < clip.y || minY > clip.y + clip.h) return false;
        item.clip[0] = clip.x;
        item.clip[1] = clip.y;
        item.clip[2] = clip.w;
        item.clip[3] = clip.h;
        return true;
    }

    /// Keeps the item unless the clip hides it entirely.
    void Push(DrawItem&& item) {
        if (Clipped(item)) out.items.push_back(std::move(item));
    }

    void World(const WorldView& view) {
        // The view appends straight to the list, so its hidden items are squeezed out afterwards
        // with the order kept. With items 5, 6 and 7 new and 6 hidden, 7 moves to 6 and the list
        // shrinks to 7 entries.
        const std::size_t first = out.items.size();
        view.AppendItems(out.items, out.height);
        if (!clip.Active()) return;
        std::size_t kept = first;
        for (std::size_t i = first; i < out.items.size(); ++i)
            if (Clipped(out.items[i])) {
                if (kept != i) out.items[kept] = std::move(out.items[i]);
                ++kept;
            }
        out.items.resize(kept);
    }

    void Corners(const SceneObject& object, DrawItem& item) const {
        const auto world = WorldCorners(object);
        // World is y up; the draw list is y down, corners from the top-left clockwise.
        const glm::vec2 order[4] = {world[3], world[2], world[1], world[0]};
        for (int i = 0; i < 4; ++i) item.corners[i] = {order[i].x, static_cast<float>(out.height) - order[i].y};
    }

    void Picture(const SceneObject& object, const engine::Picture& picture) {
        DrawItem item;
        Corners(object, item);
        item.color = Times(picture.color, picture.stateTint, picture.FadeAlpha());
        if (item.color.a <= 0.001f) return;
        // The corners are already pixels, while radius and shadow are in canvas units and need the
        // scale.
        const float scale = PixelScale(object);
        if (!picture.emoji.empty()) {
            item.kind = DrawItem::Kind::Emoji;
            item.text = picture.emoji;
        } else {
            item.shape = picture.shape;
            item.radius = picture.radius * scale;
            // A plain shape repeats its color at the bottom, since CoversTheScreen() tests both
            // for full opacity.
            item.colorBottom = picture.gradient ? Times(picture.colorBottom, picture.stateTint, picture.FadeAlpha()) : item.color;
        }
        item.fill = picture.fillAmount;
        item.shadow = picture.shadow * scale;
        Push(std::move(item));
    }

    void Text(const SceneObject& object, const TextLabel& label) {
        if (label.text.empty()) return;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        Corners(object, item);
        item.color = Times(label.color, {1, 1, 1, 1}, label.FadeAlpha());
        if (item.color.a <= 0.001f) return;
        if (label.fit) {
            const FittedText& shown = ShownText(label, measurer);
            item.text = shown.text;
            item.fontSize = shown.fontSize;
        } else {
            item.text = label.text;
            item.fontSize = label.fontSize * PixelScale(object);
        }
        item.bold = label.bold;
        item.align = label.align;
        Push(std::move(item));
    }

    void Caret(const TextInput& input) {
        const TextLabel* label = input.textLabel.get();
        if (!label || !label->Object().ActiveInHierarchy()) return;
        // Shown in the first half of each second counted from caretFrom: 2.3 s after it the rest
        // is 0.3 and the caret shows, at 2.7 s it does not.
        if (std::fmod(time - input.caretFrom, 1.0) >= 0.5) return;  // blinks twice a second
        DrawItem item;
        item.kind = DrawItem::Kind::Caret;
        Corners(label->Object(), item);
        item.color = label->color;
        if (label->fit) {  // the caret follows the text as drawn, shrunk to fit the field
            const FittedText& shown = ShownText(*label, measurer);
            item.text = shown.text;
            item.fontSize = shown.fontSize;
        } else {
            item.text = input.text;
            item.fontSize = label->fontSize * PixelScale(label->Object());
        }
        item.bold = label->bold;
        item.align = label->align;
        Push(std::move(item));
    }

    /// Walks a canvas, then what in it is drawn on top.
    void WalkCanvas(const SceneObject& canvas) {
        raised.clear();
        Walk(canvas);
        const Clip outer = clip;
        // Counted by index because Walk() may add to `raised` when a raised object holds another;
        // that one is then drawn later, on top.
        for (std::size_t i = 0; i < raised.size(); ++i) {
            // Starting without a clip lets a raised object reach outside the masks it sits in.
            clip = {};
            Walk(*raised[i], true);
        }
        clip = outer;
    }

    void Walk(const SceneObject& object, bool raisedNow = false) {
        // Stopping here skips the whole subtree, so ActiveSelf() is enough without asking the
        // parents.
        if (!object.ActiveSelf()) return;
        if (object.drawnOnTop && !raisedNow) {
            raised.push_back(&object);
            return;
        }
        if (object.rect) {
            for (const auto& component : object.Components()) {
                const Graphic* graphic = component->AsGraphic();
                if (!graphic || !graphic->enabled) continue;
                switch (graphic->GetKind()) {
                case Graphic::Kind::Picture: Picture(object, static_cast<const engine::Picture&>(*graphic)); break;
                case Graphic::Kind::Text: Text(object, static_cast<const TextLabel&>(*graphic)); break;
                case Graphic::Kind::World: World(static_cast<const WorldView&>(*graphic)); break;
                }
            }
        }
        const Clip outer = clip;
        // The mask limits the children, not the object's own graphics, which are already out.
        if (object.rect && object.GetComponent<Mask>()) {
            DrawItem bounds;
            Corners(object, bounds);
            Clip own{bounds.corners[0].x, bounds.corners[0].y, bounds.corners[2].x - bounds.corners[0].x,
                     bounds.corners[2].y - bounds.corners[0].y};
            if (outer.Active()) {
                // Right and bottom are taken before own.x and own.y change. An outer clip from 100
                // to 300 and an own one from 250 to 350 leave x 250, width 50; with an own one
                // from 400 to 500 the difference is -100 and is raised to 0, as a negative width
                // would switch clipping off.
                const float right = std::min(own.x + own.w, outer.x + outer.w);
                const float bottom = std::min(own.y + own.h, outer.y + outer.h);
                own.x = std::max(own.x, outer.x);
                own.y = std::max(own.y, outer.y);
                own.w = std::max(0.0f, right - own.x);
                own.h = std::max(0.0f, bottom - own.y);
            }
            clip = own;
        }
        for (const auto& child : object.Children()) Walk(*child);
        clip = outer;
    }
};

}  // namespace

bool CoversTheScreen(const DrawItem& item, int width, int height) {
    // An emoji, another shape, any transparency, a partial fill or a clip rules the item out; a
    // wrong yes would remove visible items.
    if (item.kind != DrawItem::Kind::Shape || item.shape != Shape::Rect || item.color.a < 1 || item.colorBottom.a < 1 ||
        item.fill < 1 || item.clip[2] >= 0)
        return false;
    // Canvas units scaled to pixels land a hair off whole pixels.
    constexpr float kSlack = 0.5f;
    const auto near = [](float a, float b) { return std::fabs(a - b) <= kSlack; };
    const glm::vec2 topLeft = item.corners[0];
    const glm::vec2 bottomRight = item.corners[2];
    const bool upright = near(item.corners[1].y, topLeft.y) && near(item.corners[3].x, topLeft.x);
    return upright && topLeft.x <= kSlack && topLeft.y <= kSlack && bottomRight.x >= static_cast<float>(width) - kSlack &&
           bottomRight.y >= static_cast<float>(height) - kSlack;
}

namespace {

void DropWhatIsCovered(DrawList& list) {
    // Searches from the topmost item down, so the most is cut. If item 6 covers the screen, items
    // 0 to 5 go and it becomes the first.
    for (std::size_t i = list.items.size(); i-- > 0;)
        if (CoversTheScreen(list.items[i], list.width, list.height)) {
            list.items.erase(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

}  // namespace

double BuildDrawList(const Engine& engine, DrawList& out) {
    out.width = engine.screenSize.x;
    out.height = engine.screenSize.y;
    out.items.clear();
    Emitter emitter{out, engine.clock.time, engine.GetTextMeasurer(), {}, {}};
    for (const SceneObject* canvas : CanvasesInDrawOrder(engine)) emitter.WalkCanvas(*canvas);
    // A scene opened over another with its own backdrop (the score board over the games menu) costs
    // only its own drawing.
    DropWhatIsCovered(out);
    // The caret of the focused field goes on top; a press anywhere else takes the focus away first.
    if (const auto* dispatcher = engine.FindComponent<PointerDispatcher>())
        if (const TextInput* input = dispatcher->Focused(); input && input->focused && input->Object().ActiveInHierarchy()) {
            emitter.Caret(*input);
            // Blinks fall on half seconds from caretFrom: 0.7 s in, floor(1.4) + 1 is 2, so the
            // next is at 1.0 s. The time is returned in the dark half too, when Caret() adds
            // nothing, so that the caller can draw again when it is due.
            const double since = engine.clock.time - input->caretFrom;
            return input->caretFrom + (std::floor(since * 2) + 1) / 2;  // the caret's next blink
        }
    return std::numeric_limits<double>::infinity();
}

}  // namespace engine
