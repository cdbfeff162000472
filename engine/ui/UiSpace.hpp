#pragma once
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/TextFit.hpp"

namespace engine {

class Engine;
class SceneObject;
class TextLabel;

/// The top-level canvases of the loaded scenes, back to front: by sort order, then load order.
std::vector<const SceneObject*> CanvasesInDrawOrder(const Engine& engine);
/// Corners of an object's layout rectangle in world space (screen pixels, y up):
/// bottom-left, bottom-right, top-right, top-left.
std::array<glm::vec2, 4> WorldCorners(const SceneObject& object);
/// The smallest upright box around an object's rectangle in world space (screen pixels, y up).
struct Bounds {
    glm::vec2 low;
    glm::vec2 high;
    /// True when the two boxes share no point.
    bool Apart(const Bounds& other) const {
        return high.x < other.low.x || other.high.x < low.x || high.y < other.low.y || other.high.y < low.y;
    }
};
Bounds WorldBounds(const SceneObject& object);
/// True when the world point lies inside the object's rectangle (rotation and scale honoured).
bool ContainsPoint(const SceneObject& object, glm::vec2 worldPoint);
/// The centre of an object's rectangle in world space.
glm::vec2 WorldCenter(const SceneObject& object);
/// Screen pixels per canvas unit of the object's height: what its font sizes are multiplied by.
float PixelScale(const SceneObject& object);
/// What a label draws in its rectangle on the screen, measured by `measurer` (see TextLabel::Fitted).
const FittedText& ShownText(const TextLabel& label, TextMeasurer& measurer);
/// The topmost active object whose enabled graphic catches the pointer at `point`, or null.
SceneObject* HitTest(const Engine& engine, glm::vec2 point);
/// The shown buttons and texts that reach past the screen's edge by more than a pixel, back to front:
/// what a layout must never do. What a mask clips is left out (it is meant to be hidden).
std::vector<const SceneObject*> CutOffAtScreenEdge(const Engine& engine);

/// A shown text whose drawn block does not fit its own rectangle.
struct TextOverflow {
    const SceneObject* object = nullptr;
    int linesNeeded = 0;
    int linesRoom = 0;
    int widthNeeded = 0;  ///< pixels
    int widthRoom = 0;
};
/// The shown texts whose block, as drawn (after fitting), is wider than their rectangle or takes more
/// lines than it holds (FitsBox, with a pixel to spare), back to front. Measured with the engine's
/// text measurer; what a mask clips is included, since a text must fit its own box wherever it is.
std::vector<TextOverflow> OverflowingTexts(const Engine& engine);

/// A shown control or text smaller on the screen than a finger or an eye needs.
struct TooSmall {
    const SceneObject* object = nullptr;
    bool text = false;  ///< a text too small to read; else a control too small to press
    float pixels = 0;   ///< the control's shorter side, or the text's font size as drawn
};
/// The shown controls (buttons, text fields and what a finger drags) whose shorter side on the screen
/// is under `control` pixels, and the shown texts drawn at a font size under `text` pixels (after
/// fitting), back to front. What a mask clips is included: it scrolls into view. What is being resized
/// (Component::Resizing, on it or above it) or drawn at no size at all is measured when it rests.
std::vector<TooSmall> TooSmallOnScreen(const Engine& engine, float control, float text);

}  // namespace engine
