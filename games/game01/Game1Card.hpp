#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "frame/Shake.hpp"
#include "engine/ui/Graphic.hpp"

/// How a card of the word sequence looks. It sits on the card's button object, whose own picture is
/// the card, and turns the card over (with the object's CardTurn) between its back and its face.
/// A right press tints it green and pops up its tick badge; a wrong one tints it red and shakes it for
/// kShakeSeconds. Everything it does takes well under a second, inside the game's pauses.
class Game1Card : public engine::ComponentOf<Game1Card> {
public:
    /// The picture on the card: its back or its face.
    engine::Ref<engine::Picture> figura;
    /// The tick badge, shown after a right press.
    engine::Ref<engine::SceneObject> certo;

    static constexpr float kShakeSeconds = 0.45f;

    /// Turns to the back after `delay` seconds, and clears the marks of the last round.
    void ShowBack(const std::string& verso, float delay);
    /// Turns to the face `face` after `delay` seconds.
    void ShowFace(const std::string& face, float delay);
    void MarkRight();
    void MarkWrong();
    /// The card that was due when a wrong one was pressed: green, without the tick of a right press.
    void MarkDue();

    void OnCreate() override { Paint(); }
    void Step(float dt) override;
    void OnDisable() override;

private:
    enum class Mark { None, Right, Wrong, Due };
    void Turn(const std::string& picture, bool face, float delay);
    void Show(const std::string& picture, bool face);
    void Paint();
    void EndShake();

    bool face_ = false;
    Mark mark_ = Mark::None;
    Shake shake_{kShakeSeconds, 9};
};
