#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/SceneEvent.hpp"

/// Makes its object draggable by the pointer and reports where it was dropped. A dragged object always
/// jumps back to where the drag began; the drop is reported when the object, jumping back, leaves a
/// trigger area tagged "Colisor" (the area and the object are then stored as the pair of
/// DidaticosPrincipal::ColisorAndObjeto) or, for Game 4, at the end of the drag while the shared slot
/// Estaticos3D::Game4_Colidiu holds a ball. The object needs a body (a sensor) to leave areas; the
/// areas need trigger areas. While dragged it is drawn above the rest of its canvas.
class DragAndDrop : public engine::ComponentOf<DragAndDrop> {
public:
    /// The horizontal part of every drag movement is replaced by XFixo.
    bool somenteY = false;
    float XFixo = 0;
    /// While it refers to an object, the object returns to its drag-start position at the end of a drag.
    engine::Ref<engine::SceneObject> Volta;
    /// Has no effect.
    bool cronometro = false;
    /// World position at the start of the current drag.
    glm::vec3 posIni{0, 0, 0};
    bool arrastando = false;
    engine::SceneEvent EventoSoltar;
    engine::SceneEvent EventoTocarSom;
    /// Has no effect in this component.
    bool PodeArrastar = true;
    /// The object is placed at the pointer on every drag movement instead of being moved by it.
    bool SegueCursor = false;
    /// A drop has been reported since the last drag movement.
    bool VerificouFuncao = false;
    /// While false the pointer cannot drag the object (it is pressed through, as if it had no drag);
    /// a game switches its pieces on when they may be dragged.
    bool enabled = true;

    void OnCreate() override { Volta = &Object(); }
    void TocarSom() { EventoTocarSom.Invoke(Object()); }

    bool HandlesDrag() const override { return enabled; }
    void OnDragStart(glm::vec2 position) override;
    void OnDragMove(glm::vec2 position, glm::vec2 delta) override;
    void OnDragEnd(glm::vec2 position) override;
    void OnTriggerExit(engine::SceneObject& other) override;
    void OnDisable() override { Object().drawnOnTop = false; }
    void RemapRefs(const engine::CloneMap& map) override { Volta = map.Map(Volta); }
};
