#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/ui/DrawList.hpp"

/// Right and wrong by sight on a piece or on the sentence (an object with a picture and a layout
/// rectangle): Certo tints it green and pops it (its TessuTween, when it has one) until Limpa; Errado
/// tints it red and shakes it sideways for kSeconds, then it is as before.
class Game8Marca : public engine::ComponentOf<Game8Marca> {
public:
    static constexpr float kSeconds = 0.5f;
    static constexpr engine::Color kCerto{0.62f, 0.93f, 0.66f, 1};
    static constexpr engine::Color kErrado{1.00f, 0.66f, 0.66f, 1};

    void Certo();
    void Errado();
    /// Back to its own colour and place.
    void Limpa();

    void OnCreate() override;
    void Step(float dt) override;
    void OnDisable() override { Limpa(); }

private:
    void Tint(const engine::Color& color);

    engine::Color cor_;
    glm::vec2 lugar_{0, 0};
    /// Seconds into the shake; negative when still.
    float tremendo_ = -1;
};
