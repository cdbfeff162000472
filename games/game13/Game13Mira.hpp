#pragma once
#include <glm/vec2.hpp>

#include "engine/core/SceneObject.hpp"

class Game13_Principal;

/// The gun's controls, on the rail the carriage slides along. The carriage follows the finger from its
/// first touch anywhere on the rail, within the controller's bounds; a touch that lets go without
/// having slid more than kToque pixels is a tap and fires. The keyboard's "Horizontal" axis slides it
/// too, through the controller's Mover and pararMovimentacao.
class Game13Mira : public engine::ComponentOf<Game13Mira> {
public:
    engine::Ref<Game13_Principal> jogo;
    /// Screen pixels a finger may slide and still tap.
    static constexpr float kToque = 24;

    bool HandlesDrag() const override { return true; }
    bool DragsOnPress() const override { return true; }
    void OnDragStart(glm::vec2 position) override;
    void OnDragMove(glm::vec2 position, glm::vec2 delta) override;
    void OnDragEnd(glm::vec2 position) override;
    void Step(float dt) override;

private:
    /// Puts the carriage under the screen point's x, within the bounds.
    void Segue(glm::vec2 position);

    glm::vec2 inicio_{0, 0};
    float deslize_ = 0;
    bool teclado_ = false;
};
