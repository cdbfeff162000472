/*
 * Reads the game's public state on each step and redraws the counters from it, so Game1 never
 * calls the board. Pictures go through Show, which replays the pop only on a real change.
 * ShowSteps runs last and swaps the word row for the progress steps.
 */
#include "games/game01/Game1Placar.hpp"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

using engine::SceneObject;

namespace {

/// Shows `emoji` on the picture, popping it when that is a change.
void Show(engine::Picture& picture, const char* emoji) {
    // Step calls this continually; without the comparison the pop would restart every step.
    if (picture.emoji == emoji) return;
    picture.emoji = emoji;
    Motion::Replay(picture.Object());
}
}  // namespace

void Game1Placar::Step(float) {
    if (!jogo) return;
    const int rodadaShown = std::min(jogo->rodada + 1, Game1::kRodadas);
    if (rodada) rodada->text = std::to_string(rodadaShown) + "/" + std::to_string(Game1::kRodadas);
    const int left = Game1::kVidas - jogo->erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        // Hearts are spent from the right: with one mistake left is 2, so index 2 turns grey and 0
        // and 1 stay.
        const bool gasta = static_cast<int>(k) >= left;
        Show(*vidas[k], gasta ? kVidaGasta : kVida);
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
    }
    if (vez) Show(*vez, jogo->PodeClicar() ? kClicar : kOuvir);
    ShowSteps();
}

void Game1Placar::ShowSteps() {
    const auto& chips = jogo->textosPainel;
    // The first chip stands for the whole row, as Game1 shows and hides the chips together.
    const bool wordsShown = !chips.empty() && chips.front() && chips.front()->ActiveSelf();
    const auto rodadaAt = static_cast<std::size_t>(jogo->rodada);
    const std::size_t words = rodadaAt < jogo->infos.size() ? jogo->infos[rodadaAt].palavra.size() : 0;
    // A card goes off as soon as it is pressed right, before its judgement ends.
    const auto done = static_cast<std::size_t>(
        std::count_if(jogo->Cards.begin(), jogo->Cards.end(), [](const engine::Ref<engine::SceneObject>& card) {
            const auto* button = card ? card->GetComponent<engine::Button>() : nullptr;
            // IniciaRodada switches the buttons on again, which brings this count back to 0 for
            // the next round.
            return button && !button->interactable;
        }));
    for (std::size_t k = 0; k < passos.size(); ++k) {
        if (!passos[k]) continue;
        SceneObject& passo = passos[k]->Object();
        const bool shown = !wordsShown && k < words;
        passo.SetActive(shown);
        if (!shown) continue;
        // Centres the row on 0: with a gap of 130, three words give -130, 0 and 130. Here k <
        // words, so words is at least 1 and words - 1 cannot wrap.
        if (passo.rect) passo.rect->anchoredPosition.x = (static_cast<float>(k) - static_cast<float>(words - 1) * 0.5f) * passoGap;
        Show(*passos[k], k < done ? kPassoFeito : kPasso);
    }
}
