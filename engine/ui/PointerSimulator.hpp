#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace engine {

class Engine;
class SceneObject;

/// Acts as a player's finger for tests and scripts: it posts pointer and key events at the centre of
/// named objects, so that they go through the same hit testing as real input (a covered button does
/// not get the click). Events are handled in the engine's next step.
class PointerSimulator {
public:
    explicit PointerSimulator(Engine& engine) : engine_(engine) {}
    /// Press and release at the object's centre. False (with `error`) when no such object is shown.
    bool Click(const std::string& path, std::string& error);
    /// Press at the first object's centre, move in steps to the second's, release there.
    bool Drag(const std::string& from, const std::string& to, std::string& error);
    /// Press, move and release at a point of the screen (pixels, y up).
    void DragTo(glm::vec2 from, glm::vec2 to);
    void Release(glm::vec2 at);
    /// Types text into the focused field, as key presses would.
    void Type(const std::string& text);
    /// The object's centre in screen pixels (y up), or false when it is missing or not shown.
    bool CenterOf(const std::string& path, glm::vec2& center, std::string& error) const;

private:
    Engine& engine_;
};

}  // namespace engine
