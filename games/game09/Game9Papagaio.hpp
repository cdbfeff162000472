#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// Polly, the parrot beside the falling card. Come flies the card into her beak (shrinking it away in
/// kVoo seconds), and she hops twice with the word in her speech bubble; Errado shakes her head with a
/// cross in the bubble. Calma ends either at once, hides the bubble and gives the card back its size,
/// ready for the next round. Everything takes well under a second, inside the judgement's sounds.
class Game9Papagaio : public engine::ComponentOf<Game9Papagaio> {
public:
    static constexpr float kVoo = 0.45f;
    static constexpr float kReacao = 0.6f;

    /// The parrot's picture, which hops and shakes (a child of this object, so that its own motions
    /// stay free).
    engine::Ref<engine::SceneObject> figura;
    /// The speech bubble, with its text label and its cross mark.
    engine::Ref<engine::SceneObject> balao;
    engine::Ref<engine::TextLabel> texto;
    engine::Ref<engine::SceneObject> cruz;
    /// Where a card eaten flies to, in the card's parent (canvas units).
    glm::vec2 boca{0, 0};

    void Come(const engine::Ref<engine::SceneObject>& carta, const std::string& palavra);
    void Errado();
    void Calma();

    void Step(float dt) override;

private:
    void Balao(const std::string& palavra, bool errado);

    engine::Ref<engine::SceneObject> carta_;
    glm::vec3 de_{0, 0, 0};
    /// Seconds into the card's flight, the hops and the shake; negative when not running.
    float voo_ = -1;
    float alegre_ = -1;
    float triste_ = -1;
};
