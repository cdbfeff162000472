#pragma once
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {
class Engine;
}

/// The shake of a piece judged wrong: it tilts about z to and fro `perSecond` times a second, by up to
/// `degrees` at first and fading evenly to nothing over `seconds`, then stands upright. The component
/// that judges owns it and steps it from its own Step, so the shake starts on the step that judged;
/// while it moves the engine keeps stepping. Stopping it, or starting it on another piece, stands the
/// piece it was shaking upright at once; its owner stops it when the piece is hidden or cleared.
class Shake {
public:
    Shake() = default;
    Shake(float seconds, float degrees) : seconds(seconds), degrees(degrees) {}

    float seconds = 0.5f;
    float degrees = 9;
    float perSecond = 9;

    /// Shakes `piece` from the start.
    void Start(engine::SceneObject& piece);
    /// Moves the shake on by `dt` seconds; on its last step the piece stands upright.
    void Step(float dt, engine::Engine& engine);
    void Stop();
    bool Shaking() const { return elapsed_ >= 0; }

private:
    void Tilt(float degrees);

    engine::Ref<engine::SceneObject> piece_;
    /// Seconds into the shake; negative when still.
    float elapsed_ = -1;
};
