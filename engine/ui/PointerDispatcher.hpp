#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/platform/InputEvent.hpp"

namespace engine {

class Button;
class Engine;
class TextInput;

/// The scene's input dispatcher: while its object is inactive nothing reacts to the pointer.
/// A press and release on the same interactable button click it; a press that moves more than
/// `dragThreshold` pixels starts a drag on the nearest object (or ancestor) whose component handles
/// drags, and then no click follows (one that drags on press starts at the press). A click on a text field focuses it; typed keys go to the focused
/// field; a press elsewhere takes the focus away. Hit testing goes through the canvases from the top.
/// The mouse hovering (moving with no button held) lights the interactable button under it, and never
/// clicks or drags; the wheel scrolls the scroll area under the pointer. The Back key clicks the
/// topmost shown, interactable button marked `back`, focused field or not; with none shown it does
/// nothing. While no dispatcher is active, BackButtonsOnly takes the input.
class PointerDispatcher : public ComponentOf<PointerDispatcher> {
public:
    float dragThreshold = 12;

    void Dispatch(const std::vector<PointerEvent>& pointer, const std::vector<KeyEvent>& keys);
    /// Was the pointer released during the current step.
    bool ReleasedThisStep() const;
    bool Held() const { return held_; }
    glm::vec2 Position() const { return position_; }
    TextInput* Focused() const { return focused_.get(); }
    void OnDisable() override;

private:
    void Down(glm::vec2 at);
    void Move(glm::vec2 at);
    void Up(glm::vec2 at);
    void Hover(glm::vec2 at);
    void Wheel(glm::vec2 at, float notches);
    void Focus(TextInput* input);

    Ref<Button> pressed_;
    Ref<Button> hovered_;
    Ref<Component> dragTarget_;
    Ref<TextInput> focused_;
    Ref<TextInput> pressedInput_;
    glm::vec2 position_{0, 0};
    glm::vec2 downAt_{0, 0};
    bool held_ = false;
    bool dragging_ = false;
    std::uint64_t releasedStep_ = 0;
};

/// What takes the input while no loaded scene has an active dispatcher (a game has turned its own off while
/// it judges an answer): only buttons marked `back` answer, to a press and release on one of them and to
/// the Back key, so that a player can always leave. Nothing else reacts.
class BackButtonsOnly {
public:
    void Dispatch(Engine& engine, const std::vector<PointerEvent>& pointer, const std::vector<KeyEvent>& keys);
    /// Lets go of a press begun here, once a dispatcher takes the input again.
    void Release();

private:
    Ref<Button> pressed_;
};

}  // namespace engine
