#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/SceneEvent.hpp"

class Game14;

/// The drag of Game 14's box. While PodeArrastar is set the pointer drags the box; dropped on a photo
/// (an object tagged "imagem" whose trigger area the box's body overlaps) it starts the controller's
/// Checa with that photo and jumps back to where the drag began; dropped over nothing it jumps back
/// and nothing counts; dropped on another object with a trigger area it stays where it was dropped.
/// While PodeArrastar is clear, drag starts and moves are ignored. The box needs a sensor body.
/// EventoSoltar is raised when the box, not dragged, leaves a photo: just after a drop on it, as it
/// jumps back. The controller is found on creation on the scene object named "Script".
class Apoio14 : public engine::ComponentOf<Apoio14> {
public:
    /// The horizontal step of a drag is XFixo instead of the pointer's.
    bool somenteY = false;
    float XFixo = 0;
    /// The box itself, set on creation.
    engine::Ref<engine::SceneObject> Volta;
    /// Has no effect.
    bool cronometro = false;

private:
    /// The box's resting place, to which it returns: its local position, which keeps its meaning when the
    /// screen changes size.
    glm::vec3 posIni{0, 0, 0};
    bool arrastando = false;

public:
    engine::SceneEvent EventoSoltar;
    /// Raised by TocarSom.
    engine::SceneEvent EventoTocarSom;
    /// The box may be dragged; the controller sets and clears it.
    bool PodeArrastar = false;
    /// The box's centre jumps to the pointer instead of moving by the pointer's movement.
    bool SegueCursor = false;
    /// The object whose trigger area the box overlaps now; empty when none.
    engine::Ref<engine::SceneObject> colisao;
    engine::Ref<Game14> script;
    /// Has no effect.
    bool a = false;

    void OnCreate() override;
    void TocarSom() { EventoTocarSom.Invoke(Object()); }
    /// A drag is under way.
    bool Arrastando() const { return arrastando; }

    bool HandlesDrag() const override { return true; }
    void OnDragStart(glm::vec2 position) override;
    void OnDragMove(glm::vec2 position, glm::vec2 delta) override;
    void OnDragEnd(glm::vec2 position) override;
    void OnTriggerEnter(engine::SceneObject& other) override { colisao = &other; }
    void OnTriggerStay(engine::SceneObject& other) override { colisao = &other; }
    void OnTriggerExit(engine::SceneObject& other) override;
    void OnDisable() override { Object().drawnOnTop = false; }
    void RemapRefs(const engine::CloneMap& map) override { Volta = map.Map(Volta); }
};
