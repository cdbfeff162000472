#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game14/Apoio14.hpp"

/// How Game 14's box looks, kept up with its drag every step. Locked (before its recording has played,
/// or while a drop is judged) it is pale; free it turns sunny and pops up. While its sentence `texto` is
/// hidden it shows `espera` (dots) instead; held by the finger it shrinks a little and tilts, so the photo
/// under it stays in sight. It sits on the box's object, whose own picture is the box.
class Game14Caixa : public engine::ComponentOf<Game14Caixa> {
public:
    engine::Ref<Apoio14> apoio;
    /// The object of the sentence's label.
    engine::Ref<engine::SceneObject> texto;
    /// Shown while the sentence is hidden.
    engine::Ref<engine::SceneObject> espera;
    /// The box's scale while held.
    static constexpr float kSegura = 0.62f;

    void OnEnable() override { Paint(); }
    void Step(float dt) override;
    /// The box is back in its place after a drop (its drag's EventoSoltar): it lands with a pop.
    void Voltou();

private:
    void Paint();
    bool livre_ = false;
    bool segura_ = false;
};
