#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "games/game16/Game16.hpp"

/// Makes a picture of the TVs draggable. While dragged it sits under the finger at kArrastado x
/// kArrastado canvas units, drawn above everything of its canvas; let go, it takes its own size again
/// and goes back to its place. Let go over a screen (tag "Sombra") it is handed to the controller
/// (Game16::Checa), which keeps or returns it; over any other object it goes back and the log says
/// "naoSombra" and the object; over nothing it just goes back. It needs a sensor body to overlap.
class Apoio16 : public engine::ComponentOf<Apoio16> {
public:
    static constexpr float kArrastado = 80;

    /// The object whose trigger area the picture overlaps now.
    engine::Ref<engine::SceneObject> colisao;
    /// The resting place (world position), taken at each drag start.
    glm::vec3 posInicial{0, 0, 0};
    /// The controller, on the object "Script".
    engine::Ref<Game16> p;
    /// The picture may be dragged.
    bool podArrastar = true;
    /// Its own width and height (canvas units), taken on creation.
    glm::vec3 tamanho{0, 0, 0};
    /// Not read by the rules.
    std::string id;

    void OnCreate() override;
    bool HandlesDrag() const override { return true; }
    void OnDragStart(glm::vec2 position) override;
    void OnDragMove(glm::vec2 position, glm::vec2 delta) override;
    void OnDragEnd(glm::vec2 position) override;
    void OnTriggerEnter(engine::SceneObject& other) override { colisao = &other; }
    void OnTriggerStay(engine::SceneObject& other) override { colisao = &other; }
    void OnTriggerExit(engine::SceneObject& other) override;
    void OnDisable() override;
    /// Back to posInicial.
    void VoltaPos();

    /// True from the drag start to its end.
    bool Arrastando() const { return arrastando_; }

private:
    void SegueDedo(glm::vec2 position);
    void Tamanho(glm::vec2 size);

    bool arrastando_ = false;
};
