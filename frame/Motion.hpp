#pragma once
#include <glm/vec2.hpp>

#include "engine/core/SceneObject.hpp"
#include "frame/TessuTween.hpp"

/// The motions the menus use, each one line in a scene's builder. Each configures the object's
/// TessuTween (added when it has none), which plays it every time the object becomes active, after
/// `delay` seconds. Motions of different properties combine; a later one of the same property (SlideIn
/// and Bob both move the position) replaces the earlier. The object shows the motion's first picture at
/// once, during the delay too; the scale and place it has when the motion is attached are the targets.
namespace Motion {

/// Grows from `from` times its scale to its scale, overshooting a little (or along `easing`).
TessuTween& PopIn(engine::SceneObject& object, float delay = 0, float seconds = 0.3f, float from = 0.6f,
                  engine::Easing easing = engine::Easing::OutBack);
/// Grows from 0.6 of its scale to its scale without overshooting: for pictures in a row that must never
/// touch (a game's hearts).
TessuTween& GrowIn(engine::SceneObject& object, float delay = 0, float seconds = 0.3f);
/// Slides its layout rectangle from `offset` (canvas units) away to its place.
TessuTween& SlideIn(engine::SceneObject& object, glm::vec2 offset, float delay = 0, float seconds = 0.35f);
/// Fades its graphic in from transparent.
TessuTween& FadeIn(engine::SceneObject& object, float delay = 0, float seconds = 0.3f);
/// Plays the object's motions again from their start, now, as when it is shown: for a change that
/// deserves a pop while the object stays on screen.
void Replay(engine::SceneObject& object);
/// Rises by `height` canvas units and settles back, smoothly, every `seconds` plus `delay`, for ever.
TessuTween& Bob(engine::SceneObject& object, float height = 20, float seconds = 2, float delay = 0);

}  // namespace Motion
