/*
 * Gives the answer line its look: the game calls Mostra and Limpa around a verdict, while Step
 * watches the text by itself.
 */
#include "games/game11/Game11Linha.hpp"

#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {
constexpr engine::Color kVerde{0.80f, 0.96f, 0.78f, 1};
constexpr engine::Color kRosa{1.00f, 0.84f, 0.86f, 1};
}  // namespace

void Game11Linha::Mostra(bool acertou) {
    if (fundo) fundo->color = acertou ? kVerde : kRosa;
    if (!selo) return;
    selo->emoji = acertou ? kCerto : kErrado;
    selo->Object().SetActive(true);
    if (fundo) Motion::Replay(fundo->Object());
}

void Game11Linha::Limpa() {
    if (fundo) fundo->color = Look::kCard;
    if (selo) selo->Object().SetActive(false);
}

void Game11Linha::Step(float) {
    if (!texto || texto->text == visto_) return;
    // Pops on growth alone, so undo and clear change the text without a pop; visto_ still follows
    // them.
    if (texto->text.size() > visto_.size()) Motion::Replay(texto->Object());
    visto_ = texto->text;
}
