/*
 * Turns touches and the keyboard axis into carriage movement and shots. The drag handlers move the
 * carriage directly through Segue and record how far the finger strayed, which decides at release
 * whether to fire; Step hands the axis to the controller.
 */
#include "games/game13/Game13Mira.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "games/game13/Game13_Principal.hpp"

namespace {
constexpr float kEixoParado = 0.1f;
}

void Game13Mira::Segue(glm::vec2 position) {
    if (!jogo || !jogo->ObjArma) return;
    engine::SceneObject& carro = *jogo->ObjArma;
    const engine::SceneObject* trilho = carro.Parent();
    if (!trilho) return;
    const float escala = trilho->WorldScale().x;
    if (escala <= 0) return;
    glm::vec3 at = carro.LocalPosition();
    // Dividing by the rail's scale turns a screen offset into local units: 100 pixels to the right
    // at scale 2 is x 50, before clamping.
    at.x = std::clamp((position.x - trilho->WorldPosition().x) / escala, -Game13_Principal::kLimiteArma,
                      Game13_Principal::kLimiteArma);
    carro.SetLocalPosition(at);
}

void Game13Mira::OnDragStart(glm::vec2 position) {
    inicio_ = position;
    deslize_ = 0;
    Segue(position);
}

void Game13Mira::OnDragMove(glm::vec2 position, glm::vec2) {
    // Keeps the farthest distance, not the latest, so sliding 60 pixels away and back does not
    // count as a tap.
    deslize_ = std::max(deslize_, glm::length(position - inicio_));
    Segue(position);
}

void Game13Mira::OnDragEnd(glm::vec2 position) {
    deslize_ = std::max(deslize_, glm::length(position - inicio_));
    Segue(position);
    if (deslize_ <= kToque && jogo) jogo->InstanciaTiro();
}

void Game13Mira::Step(float) {
    if (!jogo) return;
    const float eixo = GetEngine().GetAxis("Horizontal");
    if (std::abs(eixo) > kEixoParado) {
        jogo->Mover(eixo > 0);
        teclado_ = true;
    } else if (teclado_) {
        // Called once as the axis comes to rest, and only if the keyboard had been moving the
        // carriage.
        jogo->pararMovimentacao();
        teclado_ = false;
    }
}
