#pragma once
#include <functional>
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
    /// Lets `frames` steps of the game pass.
    using Frames = std::function<void(int frames)>;
    /// Drags as a finger does, over a dozen steps that `pass` lets go by: a press at the first object's
    /// centre, a move over a few frames to the second's, a moment held there (so the physics sees the
    /// piece where it is dropped), the release, and the frames in which a piece jumps back.
    bool Drag(const std::string& from, const std::string& to, const Frames& pass, std::string& error);
    /// The same between two points of the screen (pixels, y up).
    void DragTo(glm::vec2 from, glm::vec2 to, const Frames& pass);
    void Release(glm::vec2 at);
    /// Types text into the focused field, as key presses would.
    void Type(const std::string& text);
    /// The object's centre in screen pixels (y up), or false when it is missing or not shown.
    bool CenterOf(const std::string& path, glm::vec2& center, std::string& error) const;

private:
    Engine& engine_;
};

}  // namespace engine
