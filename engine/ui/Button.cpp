/*
 * Carries out a click and, each step, turns the button's flags into a tint on its picture.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

void Button::Click() {
    if (!interactable) return;
    if (!pressSound.Empty()) GetEngine().GetMixer().Play(pressSound);
    onClick.Invoke(Object());
}

void Button::OnCreate() { picture_ = Object().GetComponent<Picture>(); }

void Button::Step(float) {
    Picture* picture = picture_.get();
    // A button without a picture can still be clicked; it just shows no state.
    if (!picture) return;
    // The order ranks the states: not interactable hides pressed, and pressed hides hovered.
    if (!interactable)
        picture->stateTint = {0.78f, 0.78f, 0.80f, 0.55f};
    else if (pressed_)
        picture->stateTint = {0.82f, 0.82f, 0.86f, 1};
    else if (hovered_)
        picture->stateTint = {1.1f, 1.1f, 1.08f, 1};
    else
        picture->stateTint = {1, 1, 1, 1};
}

}  // namespace engine
