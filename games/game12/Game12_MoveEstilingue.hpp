#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerDispatcher.hpp"

/// Turns the slingshot towards the finger while it is down (and in the step it lifts). Each such step,
/// with (dx, dy) the pointer's screen position minus
/// the slingshot's, angle = -atan2(dx, dy) in degrees (0 straight up, positive to the left). Strictly
/// between -90 and 90 the slingshot turns to that angle about the axis facing the viewer and `Alvo` is
/// tinted opaque white; otherwise (the pointer below it) it keeps its direction and `Alvo` is white at
/// alpha 50/255. It turns only while `Alvo` is shown (a shot can be aimed), so that pressing an answer
/// of an open question does not swing it round, then or when the question closes. The pointer is the
/// scene's PointerDispatcher's.
class Game12_MoveEstilingue : public engine::ComponentOf<Game12_MoveEstilingue> {
public:
    engine::Ref<engine::Picture> Alvo;

    static constexpr float kAlfaFora = 50.0f / 255.0f;

    void Step(float dt) override;

private:
    engine::Ref<engine::PointerDispatcher> ponteiro_;
};
