#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

/// A shelf of picture buttons: lays out its object's active children that have a layout rectangle in a
/// grid centred on the object, `colunas` to a row, left to right and top down, `celula` canvas units
/// apart from centre to centre. It arranges them when shown and every step, so buttons copied onto the
/// shelf take their places before they are first drawn.
class Game5Prateleira : public engine::ComponentOf<Game5Prateleira> {
public:
    int colunas = 2;
    glm::vec2 celula{220, 220};

    void OnEnable() override { Arrange(); }
    void Step(float) override { Arrange(); }
    void Arrange();
};
