/*
 * Moves its object by a fixed amount per physics step, while a separate routine, started when a
 * pot is enabled, shows the pot's bubbles in turn.
 */
#include "games/game13/Game13_Move.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game13/Game13_Principal.hpp"

void Game13_Move::OnEnable() {
    if (!Zumbi) StartRoutine(tempo());
}

Game13_Principal* Game13_Move::Principal() {
    // Looked up on first use and then kept; the search repeats while none is found.
    if (!principal_) principal_ = GetEngine().FindComponent<Game13_Principal>();
    return principal_.get();
}

void Game13_Move::PhysicsStep(float) {
    const Game13_Principal* principal = Principal();
    if (!principal || principal->Parar) return;
    glm::vec3 at = Object().LocalPosition();
    at.x += Zumbi ? -Velocidade : Velocidade;
    Object().SetLocalPosition(at);
    // It moves by the physics steps, not by a routine: the loop must not sleep meanwhile.
    GetEngine().KeepStepping();
}

engine::Routine Game13_Move::tempo() {
    for (;;) {
        co_await engine::Wait{0.3};
        if (PararAnimacao) co_return;
        // With three bubbles, they appear at 0.3, 0.6 and 0.9 s and all hide at 1.2 s.
        if (cont >= static_cast<int>(ImgsBolhas.size())) {
            cont = 0;
            for (const auto& bolha : ImgsBolhas)
                if (bolha) bolha->SetActive(false);
            continue;
        }
        if (const auto& bolha = ImgsBolhas[static_cast<std::size_t>(cont)]) {
            if (auto* picture = bolha->GetComponent<engine::Picture>()) picture->color = CorBolha;
            bolha->SetActive(true);
        }
        ++cont;
    }
}

void Game13_Move::RemapRefs(const engine::CloneMap& map) {
    // Points the copy's list at its own bubbles, or it would animate the template's.
    for (auto& bolha : ImgsBolhas) bolha = map.Map(bolha);
}
