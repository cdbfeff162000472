#pragma once
#include <vector>

#include "engine/core/Component.hpp"

/// Makes the beach endless: the scenery under this object is kept within one `comprimento` along z
/// that reaches `atras` metres behind the character and the rest ahead of it, where it looks: a piece
/// that falls out at one end moves a whole length on to the other, so the same pieces always stand
/// in front of the character, whichever way it skates.
class Paisagem : public engine::ComponentOf<Paisagem> {
public:
    engine::Ref<engine::SceneObject> personagem;
    float comprimento = 240;
    float atras = 40;

    void Step(float dt) override;
};
