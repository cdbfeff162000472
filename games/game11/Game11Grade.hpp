#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

/// The grid layout of the tile area: while `ativo`, every step it places the active children with a
/// layout rectangle in rows of as many as fit across its own rectangle, `espaco` canvas units apart,
/// each row centred and the rows centred top to bottom, in child order. Every cell is as big as the
/// first child. While not `ativo` it moves nothing, so the children keep their places.
class Game11Grade : public engine::ComponentOf<Game11Grade> {
public:
    bool ativo = true;
    float espaco = 24;

    void Step(float) override;
    void Arrange();
};
