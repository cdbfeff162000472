/*
 * Moves its object with the pointer and turns the jump back at the end of a drag into a drop
 * report, through the trigger exit it causes.
 */
#include "frame/DragAndDrop.hpp"

#include "frame/DidaticosPrincipal.hpp"
#include "state/Estaticos3D.hpp"

void DragAndDrop::OnDragStart(glm::vec2) {
    Object().SetAsLastSibling();
    Object().drawnOnTop = true;
    posIni = Object().WorldPosition();
}

void DragAndDrop::OnDragMove(glm::vec2 position, glm::vec2 delta) {
    VerificouFuncao = false;
    arrastando = true;
    glm::vec3 d{delta.x, delta.y, 0};
    if (somenteY) d.x = XFixo;
    if (SegueCursor)
        Object().SetWorldPosition({position.x, position.y, 0});
    else
        Object().SetWorldPosition(Object().WorldPosition() + d);
}

void DragAndDrop::OnDragEnd(glm::vec2) {
    arrastando = false;
    Object().drawnOnTop = false;
    if (Volta) Object().SetWorldPosition(posIni);
    if (Estaticos3D::Game4_Colidiu) EventoSoltar.Invoke(Object());
}

void DragAndDrop::OnTriggerExit(engine::SceneObject& other) {
    // OnDragEnd clears `arrastando` before the jump, so that exit passes; VerificouFuncao then
    // holds back further exits until the next drag movement.
    if (other.tag != "Colisor" || arrastando || VerificouFuncao) return;
    DidaticosPrincipal::Colidiu(&other, &Object());
    EventoSoltar.Invoke(Object());
    VerificouFuncao = true;
}
