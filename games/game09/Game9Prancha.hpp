#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/ui/DrawList.hpp"

/// Right and wrong by sight on a word board (a button with a gradient picture and a layout rectangle):
/// Certo paints it green and pops it (its TessuTween, when it has one); Errado paints it red and shakes
/// it sideways for kSeconds; each holds until Limpa, which puts back its own colours and place. A marked
/// board is drawn above the rest of its canvas, so the cover over the boards leaves it bright.
class Game9Prancha : public engine::ComponentOf<Game9Prancha> {
public:
    static constexpr float kSeconds = 0.5f;
    static constexpr engine::Color kCerto{0.45f, 0.86f, 0.50f, 1};
    static constexpr engine::Color kCertoFundo{0.20f, 0.66f, 0.32f, 1};
    static constexpr engine::Color kErrado{1.00f, 0.55f, 0.55f, 1};
    static constexpr engine::Color kErradoFundo{0.86f, 0.30f, 0.34f, 1};

    void Certo();
    void Errado();
    void Limpa();

    void OnCreate() override;
    void Step(float dt) override;

private:
    void Pinta(const engine::Color& top, const engine::Color& bottom);

    engine::Color cor_;
    engine::Color corFundo_;
    /// The place it shakes around, taken when the shake starts (the boards are shuffled at the start).
    glm::vec2 lugar_{0, 0};
    /// Seconds into the shake; negative when still.
    float tremendo_ = -1;
};
