#pragma once
#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Engine;
class SceneObject;

/// The top-level canvases of the loaded scenes, back to front: by sort order, then load order.
std::vector<const SceneObject*> CanvasesInDrawOrder(const Engine& engine);
/// Corners of an object's layout rectangle in world space (screen pixels, y up):
/// bottom-left, bottom-right, top-right, top-left.
std::array<glm::vec2, 4> WorldCorners(const SceneObject& object);
/// True when the world point lies inside the object's rectangle (rotation and scale honoured).
bool ContainsPoint(const SceneObject& object, glm::vec2 worldPoint);
/// The centre of an object's rectangle in world space.
glm::vec2 WorldCenter(const SceneObject& object);
/// The topmost active object whose enabled graphic catches the pointer at `point`, or null.
SceneObject* HitTest(const Engine& engine, glm::vec2 point);
/// The shown buttons and texts that reach past the screen's edge by more than a pixel, back to front:
/// what a layout must never do. What a mask clips is left out (it is meant to be hidden).
std::vector<const SceneObject*> CutOffAtScreenEdge(const Engine& engine);

}  // namespace engine
