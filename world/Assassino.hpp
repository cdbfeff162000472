#pragma once
#include "engine/core/Component.hpp"

/// A deadly obstacle: the character touching it ends the ride at once, in the end scene's first screen.
class Assassino : public engine::ComponentOf<Assassino> {
public:
    void OnContact(engine::SceneObject& other) override;
};
