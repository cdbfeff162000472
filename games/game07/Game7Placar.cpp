/*
 * Brings the maze's counters and marks into line with the controller by reading its state at each
 * step. Step changes most marks only when they differ from what is shown, so their motions play on
 * a change and not continuously. The clock and bonus texts need remembered values, which OnCreate
 * takes from the controller at the start. Falou is the one entry from a button press; Amigos later
 * ends what it began.
 */
#include "games/game07/Game7Placar.hpp"

#include <algorithm>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "games/game07/Game7_MovePlayer.hpp"

namespace {
constexpr engine::Color kVerde{0.16f, 0.62f, 0.30f, 1};

void Show(engine::SceneObject* object, bool on) {
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}
}  // namespace

void Game7Placar::OnCreate() {
    if (!jogo) return;
    tempo_ = jogo->Tempo;
    presentes_ = jogo->Presentes();
    danos_ = jogo->Danos();
}

void Game7Placar::Falou(int id) {
    // A friend is marked only if podeClicar is off after the press and no other friend is held in
    // falando_.
    if (!jogo || jogo->podeClicar || falando_ >= 0) return;
    falando_ = id;
    if (id < static_cast<int>(jogo->BotoesPersonagem.size()))
        if (const auto& botao = jogo->BotoesPersonagem[static_cast<std::size_t>(id)]) {
            Show(botao->FindChild("Falando"), true);
            Motion::Replay(*botao);
        }
}

void Game7Placar::Step(float) {
    if (!jogo) return;
    if (rodada)
        rodada->text = std::to_string(std::min(jogo->Rodada, Game7_Principal::kRodadas)) + "/" +
                       std::to_string(Game7_Principal::kRodadas);
    Vidas();
    Amigos();
    Relogio();
    const bool andando = jogo->clicouPersonagem && !jogo->Acabou();
    Show(dica.get(), !jogo->clicouPersonagem);
    for (const auto& seta : setas)
        if (seta) seta->interactable = andando;
    if (jogo->Player)
        if (auto* button = jogo->Player->GetComponent<engine::Button>()) button->interactable = !jogo->clicouPersonagem;
}

void Game7Placar::Vidas() {
    // With two left, hearts 0 and 1 stay full and those from index 2 on are spent.
    const int left = Game7_Principal::kErros - jogo->Erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        const bool gasta = static_cast<int>(k) >= left;
        if (vidas[k]->emoji == (gasta ? kVidaGasta : kVida)) continue;
        vidas[k]->emoji = gasta ? kVidaGasta : kVida;
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
        Motion::Replay(vidas[k]->Object());
    }
}

void Game7Placar::Amigos() {
    const auto& botoes = jogo->BotoesPersonagem;
    // The first Rodada entries of SortRodada are the friends found; the tick's own active state
    // keeps its motion from replaying at each step.
    for (int k = 0; k < jogo->Rodada && k < static_cast<int>(jogo->SortRodada.size()); ++k) {
        const auto id = static_cast<std::size_t>(jogo->SortRodada[static_cast<std::size_t>(k)]);
        if (id >= botoes.size() || !botoes[id]) continue;
        engine::SceneObject* certo = botoes[id]->FindChild("Certo");
        if (certo && !certo->ActiveSelf()) {
            certo->SetActive(true);
            Motion::Replay(*botoes[id]);
        }
    }
    if (falando_ >= 0 && jogo->podeClicar) {
        if (falando_ < static_cast<int>(botoes.size()) && botoes[static_cast<std::size_t>(falando_)])
            Show(botoes[static_cast<std::size_t>(falando_)]->FindChild("Falando"), false);
        falando_ = -1;
    }
}

// Counts are compared, so two gifts in one step show a single text, and a ghost in the same step
// replaces the gift's text.
void Game7Placar::Relogio() {
    if (jogo->Presentes() > presentes_) Bonus("+" + std::to_string(Game7_MovePlayer::kPresente), kVerde);
    if (jogo->Danos() > danos_) Bonus("-" + std::to_string(Game7_MovePlayer::kFantasma), Look::kDangerInk);
    presentes_ = jogo->Presentes();
    danos_ = jogo->Danos();
    // Passing this line means the second changed, which gives one tick per change. Going from 11
    // to 10 turns the clock red and ticks; a gift that lifts 9 to 19 restores the colour.
    if (jogo->Tempo == tempo_) return;
    tempo_ = jogo->Tempo;
    const bool aviso = tempo_ <= kAviso;
    if (jogo->TxtCronometro) jogo->TxtCronometro->color = aviso ? Look::kDangerInk : Look::kSeaDeep;
    if (!aviso || tempo_ < 0 || jogo->Acabou()) return;
    if (relogio) Motion::Replay(*relogio);
    if (auto* orelha = jogo->Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(tique);
}

void Game7Placar::Bonus(const std::string& text, engine::Color color) {
    if (!bonus) return;
    bonus->text = text;
    bonus->color = color;
    engine::SceneObject& object = bonus->Object();
    if (object.ActiveSelf()) Motion::Replay(object);
    object.SetActive(true);
    // Each text gets its own number. If a second comes 1 second after the first, the first wait
    // ends at 1.2 seconds, finds a newer number and leaves the label; the second hides it at 2.2.
    StartRoutine(EscondeBonus(++vez_));
}

engine::Routine Game7Placar::EscondeBonus(int vez) {
    co_await engine::Wait{kBonus};
    if (bonus && vez == vez_) bonus->Object().SetActive(false);
}
