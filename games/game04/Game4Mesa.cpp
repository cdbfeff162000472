/*
 * Shows the state of the game on the table by polling Game4_Taco. Step compares its counters with
 * the values last shown and runs NovaFrase or Veredito only on a difference, while the glow and
 * the hearts are brought up to date on each step. Nothing is written back to the controller.
 */
#include "games/game04/Game4Mesa.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "state/Estaticos3D.hpp"

namespace {
constexpr Look::ButtonColors kCardColors{Look::kWhite, {0.93f, 0.96f, 1.00f, 1}, Look::kInk};

void Pinta(engine::Picture& picture, const Look::ButtonColors& colors) {
    picture.color = colors.top;
    picture.colorBottom = colors.bottom;
}
}  // namespace

void Game4Mesa::Step(float dt) {
    if (!taco) return;
    // A new sentence goes first, so a verdict found in the same step is not wiped by it.
    if (taco->atual != atual_) NovaFrase();
    if (taco->acerto != acerto_) Veredito(true);
    if (taco->erros != erros_) Veredito(false);
    Brilho();
    Vidas();
    shake_.Step(dt, GetEngine());
}

void Game4Mesa::NovaFrase() {
    atual_ = taco->atual;
    if (cartao) {
        Pinta(*cartao, kCardColors);
        Motion::Replay(cartao->Object());
    }
    if (selo) selo->Object().SetActive(false);
    for (const auto& bola : bolas)
        if (bola) Motion::Replay(*bola);
    // atual_ counts finished sentences: 2 shows 3/10, and 10, after the last, stays at 10/10.
    const int shown = std::min(atual_ + 1, Game4_Taco::kFrases);
    if (rodada) rodada->text = std::to_string(shown) + "/" + std::to_string(Game4_Taco::kFrases);
}

void Game4Mesa::Veredito(bool certo) {
    // Both counts are taken over at once, so a step shows one verdict at most.
    acerto_ = taco->acerto;
    erros_ = taco->erros;
    if (cartao) {
        Pinta(*cartao, certo ? Look::kJudgedRight : Look::kJudgedWrong);
        if (certo) Motion::Replay(cartao->Object());
    }
    if (selo) {
        selo->emoji = certo ? kCerto : kErrado;
        selo->Object().SetActive(true);
        Motion::Replay(selo->Object());
    }
    if (!certo && cartao) shake_.Start(cartao->Object());
}

void Game4Mesa::Brilho() {
    if (!brilho) return;
    const engine::SceneObject* escolhida = Estaticos3D::Game4_Colidiu.get();
    const bool shown = escolhida && escolhida->transform.localScale.x > 0.5f;
    brilho->enabled = shown;
    if (shown) brilho->Object().SetLocalPosition(escolhida->LocalPosition());
}

void Game4Mesa::Vidas() {
    const int left = Game4_Taco::kErros - taco->erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        const bool gasta = static_cast<int>(k) >= left;
        // Only a change replays the pop; otherwise it would restart on each step.
        if (vidas[k]->emoji != (gasta ? kVidaGasta : kVida)) {
            vidas[k]->emoji = gasta ? kVidaGasta : kVida;
            Motion::Replay(vidas[k]->Object());
        }
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
    }
}
