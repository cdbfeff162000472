#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

/// Lays out its object's active children that have a layout rectangle in a grid centred on the object:
/// `colunas` to a row, left to right and top down, each `celula` canvas units in size, `espaco` apart.
/// A row of pieces is a grid of one row. It arranges them when shown and every step while `ativo`;
/// once `ativo` is false the children keep where they are, so that they can be dragged.
class Game3Grade : public engine::ComponentOf<Game3Grade> {
public:
    int colunas = 4;
    glm::vec2 celula{100, 100};
    float espaco = 16;
    bool ativo = true;

    void OnEnable() override { Arrange(); }
    void Step(float) override {
        if (ativo) Arrange();
    }
    void Arrange();
};
