#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"

/// Shows a need bar: `valor` is the bar object whose scale holds the value (1 full, 0 or less empty);
/// the picture on this object is filled that far from the left and `texto` reads it in percent.
class MostraBarra : public engine::ComponentOf<MostraBarra> {
public:
    engine::Ref<engine::SceneObject> valor;
    engine::Ref<engine::TextLabel> texto;

    void Step(float dt) override;
};
