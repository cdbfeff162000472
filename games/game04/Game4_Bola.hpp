#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// An answer ball of the pool, with a body whose area is the ball: any body that enters it (the aim
/// handle, the rolling cue ball) makes this ball the chosen one, Estaticos3D::Game4_Colidiu, with a line
/// in the log. A body leaving it while no shot runs (Estaticos3D::Tacando) clears the choice when it is
/// this ball.
class Game4_Bola : public engine::ComponentOf<Game4_Bola> {
public:
    /// Where this ball's pocket is, in the ball's parent's units.
    glm::vec2 SeuBuraco{0, 0};
    /// The label with this ball's word.
    engine::Ref<engine::TextLabel> MeuTexto;

    /// A ball shows smaller than its size only while it drops into its pocket.
    bool Resizing() const override { return Object().transform.localScale.x < 1; }
    void OnTriggerEnter(engine::SceneObject& other) override;
    void OnTriggerExit(engine::SceneObject& other) override;
};
