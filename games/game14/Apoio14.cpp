/*
 * Moves a draggable box and hands a drop on a photo to the controller. The trigger callbacks keep
 * colisao up to date during the drag, and OnDragEnd decides from it.
 */
#include "games/game14/Apoio14.hpp"

#include "engine/core/Engine.hpp"
#include "games/game14/Game14.hpp"

void Apoio14::OnCreate() {
    Volta = &Object();
    if (engine::SceneObject* controle = Find("Script")) script = controle->GetComponent<Game14>();
    posIni = Object().LocalPosition();
}

void Apoio14::OnDragStart(glm::vec2) {
    if (!PodeArrastar) return;
    Object().SetAsLastSibling();
    Object().drawnOnTop = true;
    posIni = Object().LocalPosition();
}

void Apoio14::OnDragMove(glm::vec2 position, glm::vec2 delta) {
    if (!PodeArrastar) return;
    arrastando = true;
    if (SegueCursor) {
        Object().SetWorldPosition({position.x, position.y, Object().WorldPosition().z});
        return;
    }
    // With somenteY set, a pointer step of (5, 8) moves the box by (XFixo, 8).
    const float dx = somenteY ? XFixo : delta.x;
    Object().SetWorldPosition(Object().WorldPosition() + glm::vec3(dx, delta.y, 0));
}

void Apoio14::OnDragEnd(glm::vec2) {
    arrastando = false;
    Object().drawnOnTop = false;
    if (colisao && colisao->tag != Game14::kImagem) return;
    // Started before the jump back, since leaving the photo empties colisao.
    if (colisao && script) script->StartRoutine(script->Checa(colisao));
    Object().SetLocalPosition(posIni);
}

void Apoio14::OnTriggerExit(engine::SceneObject& other) {
    colisao = {};
    // Photos merely crossed during a drag raise nothing; arrastando is already clear when the box
    // jumps home.
    if (other.tag == Game14::kImagem && !arrastando) EventoSoltar.Invoke(Object());
}
