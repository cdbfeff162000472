/*
 * Reads the game's state on every step and copies it into the widgets, so the game does not have
 * to announce its changes. Show acts only when the emoji differs, which keeps a picture from
 * restarting its pop on each step.
 */
#include "games/game08/Game8Placar.hpp"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {
/// Shows `emoji` on the picture, popping it when that is a change.
void Show(engine::Picture& picture, const char* emoji) {
    if (picture.emoji == emoji) return;
    picture.emoji = emoji;
    Motion::Replay(picture.Object());
}
}  // namespace

void Game8Placar::Step(float) {
    if (!jogo) return;
    if (parte) Show(*parte, jogo->primeiroJogo ? kParte1 : kParte2);
    // Rodada reaches 8 after the last sentence, and the cap keeps the text at "8/8" instead of
    // "9/8".
    const int shown = std::min(jogo->Rodada + 1, Game8_Principal::kRodadas);
    if (rodada) rodada->text = std::to_string(shown) + "/" + std::to_string(Game8_Principal::kRodadas);
    // Hearts are spent from the right: one error leaves 2, so only heart 2 turns white. They
    // refill when the game zeroes Erros between parts.
    const int left = Game8_Principal::kErros - jogo->Erros;
    for (std::size_t k = 0; k < vidas.size(); ++k)
        if (vidas[k]) Show(*vidas[k], static_cast<int>(k) >= left ? kVidaGasta : kVida);
    for (const auto& [figura, nome] : nomes)
        if (figura && nome) nome->text = figura->emoji;
    for (std::size_t k = 0; k < vazios.size() && k < jogo->ListaBotoes.size(); ++k) {
        const auto& botao = jogo->ListaBotoes[k];
        const auto* texto = botao ? botao->GetComponent<engine::TextLabel>() : nullptr;
        const bool vazio = texto && texto->text.empty();
        if (vazios[k]) vazios[k]->SetActive(vazio);
        if (auto* chip = botao ? botao->GetComponent<engine::Picture>() : nullptr) {
            chip->color = vazio ? Look::kCard : Look::kSunny.top;
            chip->colorBottom = vazio ? Look::kSkyBottom : Look::kSunny.bottom;
        }
    }
}
