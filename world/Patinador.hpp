#pragma once
#include "engine/core/Component.hpp"
#include "engine/platform/Animator.hpp"
#include "engine/view3d/View3D.hpp"

/// The skater's pose, drawn from its animation controller's clock: the body shifts from one skate to
/// the other and bobs with each push, the skates glide forward in turn. A held clock holds the pose.
class Patinador : public engine::ComponentOf<Patinador> {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Billboard> corpo;
    /// A face drawn over the body's head, `alturaDaCabeca` metres above the body's bottom; it moves
    /// with the body.
    engine::Ref<engine::Billboard> cabeca;
    float alturaDaCabeca = 0;
    engine::Ref<engine::SceneObject> patinEsquerdo;
    engine::Ref<engine::SceneObject> patinDireito;
    /// Pushes a second.
    float ritmo = 1.4f;

    void Step(float dt) override;
};
