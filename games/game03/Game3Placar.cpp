/*
 * Reads the game's counts every step and rewrites a label when its text differs, which is also
 * what sets off the pop.
 */
#include "games/game03/Game3Placar.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "frame/Motion.hpp"

namespace {
void Show(const engine::Ref<engine::TextLabel>& label, int count, int of) {
    if (!label) return;
    const std::string text = std::to_string(count) + "/" + std::to_string(of);
    if (label->text == text) return;
    // The first text fills an empty label and is not a change of score, so nothing pops.
    const bool first = label->text.empty();
    label->text = text;
    if (!first && label->Object().Parent()) Motion::Replay(*label->Object().Parent());
}
}  // namespace

void Game3Placar::Step(float) {
    if (!jogo) return;
    const bool memoria = !(jogo->CanvasInicio && jogo->CanvasInicio->ActiveSelf()) &&
                         !(jogo->BoxQuebraCabeca && jogo->BoxQuebraCabeca->ActiveSelf());
    // Switches the children, so that this object does not turn itself off.
    for (const auto& child : Object().Children()) child->SetActive(memoria);
    Show(pares, jogo->Acertos, Game3_Principal::kPares);
    Show(erros, jogo->Erros, Game3_Principal::kErros);
}
