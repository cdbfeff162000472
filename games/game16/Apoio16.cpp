/*
 * Moves a picture with the finger and settles it on release. A drag start records the resting
 * place that VoltaPos restores later, and the trigger callbacks keep the overlapped object in
 * colisao. The drag end reads colisao to choose between the controller's check and a plain return.
 */
#include "games/game16/Apoio16.hpp"

#include "engine/core/Engine.hpp"

void Apoio16::OnCreate() {
    if (engine::SceneObject* script = Find("Script")) p = script->GetComponent<Game16>();
    if (Object().rect) tamanho = {Object().rect->sizeDelta.x, Object().rect->sizeDelta.y, 0};
}

void Apoio16::OnDragStart(glm::vec2 position) {
    arrastando_ = true;
    Object().SetAsLastSibling();
    Object().drawnOnTop = true;
    posInicial = Object().WorldPosition();
    if (podArrastar) SegueDedo(position);
}

void Apoio16::OnDragMove(glm::vec2 position, glm::vec2) {
    if (podArrastar) SegueDedo(position);
}

void Apoio16::OnDragEnd(glm::vec2) {
    arrastando_ = false;
    Object().drawnOnTop = false;
    if (!colisao) {
        VoltaPos();
    } else if (colisao->tag == "Sombra") {
        GetEngine().log.Debug("onenddrag");
        // Locked before Checa, which allows dragging again after a wrong picture; locking
        // afterwards would undo that.
        podArrastar = false;
        if (p) p->Checa(Object(), *colisao);
        VoltaPos();
    } else {
        VoltaPos();
        GetEngine().log.Debug("naoSombra" + colisao->name + " (SceneObject)");
    }
    Tamanho({tamanho.x, tamanho.y});
}

void Apoio16::OnTriggerExit(engine::SceneObject& other) {
    // When the picture already overlaps a second area, a late exit from the first must not clear
    // the second.
    if (colisao.get() == &other) colisao = nullptr;
}

void Apoio16::OnDisable() {
    arrastando_ = false;
    Object().drawnOnTop = false;
}

void Apoio16::VoltaPos() { Object().SetWorldPosition(posInicial); }

void Apoio16::SegueDedo(glm::vec2 position) {
    Object().SetWorldPosition({position.x, position.y, Object().WorldPosition().z});
    Tamanho({kArrastado, kArrastado});
}

void Apoio16::Tamanho(glm::vec2 size) {
    if (Object().rect) Object().rect->sizeDelta = size;
}
