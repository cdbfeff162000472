#pragma once
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

/// Makes the scenery slide where the game moves it at once: on the step after its object (the scenery)
/// jumps, the picture it holds, `paisagem`, starts that far back and slides home in `tempo` seconds.
/// What a player can tap moves with the picture, so a tap meets what is drawn.
class Game6Deslize : public engine::ComponentOf<Game6Deslize> {
public:
    engine::Ref<engine::SceneObject> paisagem;
    float tempo = 0.4f;

    void OnCreate() override;
    void OnEnable() override;
    void Step(float dt) override;

private:
    std::optional<glm::vec3> visto_;
    glm::vec2 casa_{0, 0};
};
