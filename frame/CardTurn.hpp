#pragma once
#include <functional>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/tween/Easing.hpp"

/// Turns its object over like a card lying on the table: its width (the x scale) shrinks to nothing
/// along `closing`, `atHalf` runs there to show the other side, and the width grows back along
/// `opening` to what it was when the turn began. Times are game seconds, advanced in Step.
/// A turn asked for while another is under way first finishes that one at once (its `atHalf` runs),
/// so every side asked for is shown, in order; `atHalf` may itself start the next turn. Deactivating
/// the object finishes a turn at once too.
class CardTurn : public engine::ComponentOf<CardTurn> {
public:
    CardTurn() = default;
    /// A copy has the settings and no turn under way.
    CardTurn(const CardTurn& other);

    /// The whole turn, both halves.
    float seconds = 0.3f;
    engine::Easing closing = engine::Easing::InQuad;
    /// Back overshoots a little, so the card lands with a small bounce.
    engine::Easing opening = engine::Easing::OutBack;
    /// Played as the card starts to turn (after its delay); none when empty.
    engine::SoundClip sound;

    /// Starts a turn `delay` seconds from now (the card keeps still until then).
    void Turn(std::function<void()> atHalf, float delay = 0);
    bool Turning() const { return turning_; }
    bool Resizing() const override { return turning_ && elapsed_ >= 0; }
    /// Ends the turn under way at once: the other side shows and the width is whole again.
    void Finish();

    void Step(float dt) override;
    void OnDisable() override { Finish(); }

private:
    void SetWidth(float width);

    std::function<void()> atHalf_;
    /// Seconds into the turn; negative while it waits for its delay.
    double elapsed_ = 0;
    float width_ = 1;
    unsigned turns_ = 0;
    bool turning_ = false;
    bool sounded_ = false;
};
