#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

/// The grid layout of the cages ("BoxGaiolas"): while `ativo`, when shown and every step, it places its
/// object's active children that have a layout rectangle in rows of `colunas`, left to right and top
/// down, `celula` canvas units apart from centre to centre, the grid centred on the object. Sizes stay as
/// the children have them. Once `ativo` is false it moves nothing, so that a hidden cage leaves a gap
/// instead of the others closing up.
class Game12Grade : public engine::ComponentOf<Game12Grade> {
public:
    int colunas = 3;
    glm::vec2 celula{300, 250};
    bool ativo = true;

    void OnEnable() override { Step(0); }
    void Step(float) override {
        if (ativo) Arrange();
    }
    void Arrange();
};
