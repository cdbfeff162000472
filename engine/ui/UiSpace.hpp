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

}  // namespace engine
