#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

/// What a player can press or drag on the screen now, for a program that plays the game (see
/// docs/scripting.md, `print objects`): {"scene", "width", "height", "objects": [...]}, where each object
/// is shown, not shrunk to nothing, and has a button, a text field, a component that handles drags or a
/// physics body (what a shot can hit; not a piece whose dragging is off), back to front, with its "name", "path", "text" (its own text label's, else the first among
/// its descendants, else ""), its screen rectangle "x", "y", "width", "height" in whole pixels from the
/// top-left, y down, and "interactable" (a button's flag; true for the others).
nlohmann::ordered_json PressableObjects(const engine::Engine& engine);
