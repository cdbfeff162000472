/*
 * Turns a step's batches of pointer and key events into button clicks, drags, text focus and hover
 * looks. A press records the button, text field and drag handler found from the hit object; later
 * moves and the release work from that record, so Down has to come before Move and Up. Crossing
 * the drag threshold drops the pressed button, which makes a drag and a click exclude each other.
 * A second, smaller dispatcher applies press and release to back buttons alone, sharing the same
 * lookup helpers.
 */
#include "engine/ui/PointerDispatcher.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/TextInput.hpp"
#include "engine/ui/UiSpace.hpp"
#include "engine/ui/VerticalLayout.hpp"

namespace engine {

namespace {
template <class T>
T* InParents(SceneObject* object) {
    return object ? object->GetComponentInParent<T>() : nullptr;
}

/// The last shown, interactable back button in draw order, below `object`.
void FindBackButton(const SceneObject& object, Button*& topmost) {
    // An inactive object ends the descent, so its whole subtree is skipped without asking each
    // child about its ancestors.
    if (!object.ActiveSelf()) return;
    if (auto* button = object.GetComponent<Button>();
        button && button->back && button->interactable)
        topmost = button;
    // Children come after their parent and later siblings after earlier ones, so each match
    // overwrites the one drawn below it.
    for (const auto& child : object.Children()) FindBackButton(*child, topmost);
}

Button* TopmostBackButton(const Engine& engine) {
    Button* topmost = nullptr;
    for (const SceneObject* canvas : CanvasesInDrawOrder(engine)) FindBackButton(*canvas, topmost);
    return topmost;
}

// Walks up from the hit object itself; on one object the first component that handles drags wins.
Component* DragHandlerOf(SceneObject* object) {
    for (SceneObject* at = object; at; at = at->Parent())
        for (const auto& component : at->Components())
            if (component->HandlesDrag()) return component.get();
    return nullptr;
}
}  // namespace

void PointerDispatcher::Dispatch(const std::vector<PointerEvent>& pointer, const std::vector<KeyEvent>& keys) {
    for (const auto& event : pointer) {
        switch (event.kind) {
            case PointerEvent::Kind::Down: Down(event.position); break;
            case PointerEvent::Kind::Move: Move(event.position); break;
            case PointerEvent::Kind::Up: Up(event.position); break;
            case PointerEvent::Kind::Hover: Hover(event.position); break;
            case PointerEvent::Kind::Wheel: Wheel(event.position, event.wheel); break;
        }
    }
    // Keys run after the whole pointer batch, so a click that focuses a field takes effect before
    // text typed in the same step.
    for (const auto& key : keys) {
        if (key.kind == KeyEvent::Kind::Back) {
            if (Button* back = TopmostBackButton(GetEngine())) back->Click();
            continue;
        }
        // Read afresh for each key: with "a", Enter, "b" in one batch, Enter clears the focus and
        // "b" is dropped.
        TextInput* input = focused_.get();
        if (!input || !input->Object().ActiveInHierarchy()) continue;
        input->caretFrom = GetEngine().clock.time;
        switch (key.kind) {
            case KeyEvent::Kind::Text: input->Type(key.text); break;
            case KeyEvent::Kind::Backspace: input->Backspace(); break;
            case KeyEvent::Kind::Enter:
                // Focus goes first, so the onSubmit actions already see the field unfocused.
                Focus(nullptr);
                input->Submit();
                break;
            case KeyEvent::Kind::Back: break;
        }
    }
}

// Comparing step numbers means no flag has to be reset; the answer turns false once the clock
// moves on.
bool PointerDispatcher::ReleasedThisStep() const { return releasedStep_ == GetEngine().clock.step; }

// Takes back the pressed and hovered looks and forgets the drag, so moves are ignored until a new
// press. The focused field is kept.
void PointerDispatcher::OnDisable() {
    if (pressed_) pressed_->SetPressed(false);
    if (hovered_) hovered_->SetHovered(false);
    pressed_ = hovered_ = {};
    dragTarget_ = {};
    held_ = dragging_ = false;
}

void PointerDispatcher::Focus(TextInput* input) {
    if (focused_ && focused_.get() != input) focused_->focused = false;
    focused_ = input;
    if (!input) return;
    input->focused = true;
    input->caretFrom = GetEngine().clock.time;
}

void PointerDispatcher::Down(glm::vec2 at) {
    position_ = downAt_ = at;
    held_ = true;
    dragging_ = false;
    SceneObject* hit = HitTest(GetEngine(), at);
    Button* button = InParents<Button>(hit);
    // A disabled nearest button leaves nothing pressed; the search does not go on to a button
    // further up.
    pressed_ = button && button->interactable ? button : nullptr;
    if (pressed_) pressed_->SetPressed(true);
    pressedInput_ = InParents<TextInput>(hit);
    if (focused_ && focused_.get() != pressedInput_.get()) Focus(nullptr);
    dragTarget_ = DragHandlerOf(hit);
    if (dragTarget_ && dragTarget_->DragsOnPress()) {
        dragging_ = true;
        if (pressed_) pressed_->SetPressed(false);
        pressed_ = {};
        dragTarget_->OnDragStart(at);
    }
}

void PointerDispatcher::Move(glm::vec2 at) {
    const glm::vec2 delta = at - position_;
    position_ = at;
    if (!held_ || !dragTarget_) return;
    if (!dragging_) {
        // With the threshold at 12, a press at (100, 100) moved to (105, 100) waits. At (113, 100)
        // the drag starts from (100, 100) and its first move carries the full offset (13, 0), so
        // the distance waited out is not lost.
        if (glm::length(at - downAt_) < dragThreshold) return;
        dragging_ = true;
        if (pressed_) pressed_->SetPressed(false);
        pressed_ = {};
        dragTarget_->OnDragStart(downAt_);
        // Tested again because OnDragStart may have led to OnDisable, which empties dragTarget_.
        if (dragTarget_) dragTarget_->OnDragMove(at, at - downAt_);
        return;
    }
    dragTarget_->OnDragMove(at, delta);
}

void PointerDispatcher::Up(glm::vec2 at) {
    // A release far from the last known position can itself cross the threshold, and then ends as
    // a drag instead of a click.
    Move(at);
    held_ = false;
    releasedStep_ = GetEngine().clock.step;
    if (dragging_) {
        dragging_ = false;
        if (dragTarget_) dragTarget_->OnDragEnd(at);
        dragTarget_ = {};
        return;
    }
    dragTarget_ = {};
    SceneObject* hit = HitTest(GetEngine(), at);
    Button* released = InParents<Button>(hit);
    Button* pressed = pressed_.get();
    pressed_ = {};
    if (pressed) pressed->SetPressed(false);
    TextInput* input = InParents<TextInput>(hit);
    if (input && input == pressedInput_.get()) Focus(input);
    // Click runs last, when the press state is already cleared, and needs the release to land on
    // the same button.
    if (pressed && pressed == released) pressed->Click();
}

void PointerDispatcher::Hover(glm::vec2 at) {
    Button* button = InParents<Button>(HitTest(GetEngine(), at));
    if (button && !button->interactable) button = nullptr;
    // Moving within one button changes nothing, so SetHovered is called just on entering and
    // leaving.
    if (button == hovered_.get()) return;
    if (hovered_) hovered_->SetHovered(false);
    hovered_ = button;
    if (button) button->SetHovered(true);
}

void PointerDispatcher::Wheel(glm::vec2 at, float notches) {
    if (auto* area = InParents<ScrollArea>(HitTest(GetEngine(), at))) area->Wheel(notches);
}

void BackButtonsOnly::Dispatch(Engine& engine, const std::vector<PointerEvent>& pointer,
                               const std::vector<KeyEvent>& keys) {
    const auto backButtonAt = [&engine](glm::vec2 at) {
        Button* button = InParents<Button>(HitTest(engine, at));
        return button && button->back && button->interactable ? button : nullptr;
    };
    for (const auto& event : pointer) {
        if (event.kind == PointerEvent::Kind::Down) {
            Release();
            pressed_ = backButtonAt(event.position);
            if (pressed_) pressed_->SetPressed(true);
        } else if (event.kind == PointerEvent::Kind::Up) {
            // Copied out before Release empties pressed_, as the comparison below still needs it.
            Button* pressed = pressed_.get();
            Release();
            if (pressed && pressed == backButtonAt(event.position)) pressed->Click();
        }
    }
    for (const auto& key : keys)
        if (key.kind == KeyEvent::Kind::Back)
            if (Button* back = TopmostBackButton(engine)) back->Click();
}

void BackButtonsOnly::Release() {
    if (pressed_) pressed_->SetPressed(false);
    pressed_ = {};
}

}  // namespace engine
