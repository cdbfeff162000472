/*
 * Polls the game every step and compares it with the values kept from the step before, so a change
 * starts its effect once: a new miss replays a heart's motion, a newly decided round shows the
 * burst.
 */
#include "games/game02/Game2Placar.hpp"

#include <algorithm>
#include <string>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/Motion.hpp"

void Game2Placar::Step(float) {
    if (!jogo) return;
    const int rodadas = Game2_Principal::kRodadas;
    if (rodada) rodada->text = std::to_string(std::min(jogo->Rodada + 1, rodadas)) + "/" + std::to_string(rodadas);
    if (pontos) pontos->text = std::to_string(jogo->Acertos);
    if (jogo->Erros != erros_) {
        for (std::size_t k = 0; k < vidas.size(); ++k) {
            if (!vidas[k]) continue;
            // Hearts empty from the right: with three hearts and one miss, only k = 2 gives 3 - 2
            // <= 1.
            const bool gasta = static_cast<int>(vidas.size() - k) <= jogo->Erros;
            const bool perdeuAgora = gasta && vidas[k]->emoji != kVidaGasta;
            vidas[k]->emoji = gasta ? kVidaGasta : kVida;
            // erros_ starts at -1, so the first step sets the hearts without a pop.
            if (perdeuAgora && erros_ >= 0) Motion::Replay(vidas[k]->Object());
        }
        erros_ = jogo->Erros;
    }
    // TestarAcerto raises Acertos in the same call that sets ColidiuBalao, so a higher count here
    // means a right hit.
    if (jogo->ColidiuBalao && !decidido_) Estoura(jogo->Acertos > acertos_);
    decidido_ = jogo->ColidiuBalao;
    acertos_ = jogo->Acertos;
}

void Game2Placar::Estoura(bool certo) {
    if (!estouro) return;
    const engine::Ref<engine::SceneObject>& onde = jogo->guardaObj ? jogo->guardaObj : fundo;
    if (onde) estouro->SetWorldPosition(onde->WorldPosition());
    if (engine::SceneObject* selo = estouro->FindChild("Selo"))
        if (auto* picture = selo->GetComponent<engine::Picture>()) picture->emoji = certo ? kCerto : kErrado;
    estouro->SetActive(false);
    estouro->SetActive(true);
    if (certo)
        if (auto* orelha = jogo->Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somCerto);
    StartRoutine(Some());
}

engine::Routine Game2Placar::Some() {
    co_await engine::Wait{kEstouroSegundos};
    if (estouro) estouro->SetActive(false);
}
