/*
 * Polls the game at each step, so Game16 does not have to report changes; the counter is rewritten
 * just when its number differs.
 */
#include "games/game16/Game16Placar.hpp"

#include <string>

#include "frame/Motion.hpp"
#include "games/game16/Apoio16.hpp"
#include "games/game16/Game16Tela.hpp"

engine::SceneObject* Game16Placar::Alvo() const {
    for (const auto& botao : jogo->Botoes) {
        const auto* apoio = botao ? botao->GetComponent<Apoio16>() : nullptr;
        if (apoio && apoio->Arrastando() && apoio->colisao) return apoio->colisao.get();
    }
    return nullptr;
}

void Game16Placar::Step(float) {
    if (!jogo) return;
    // mostrados_ starts at -1, so the first step already writes "0/10".
    if (contador && jogo->acertos != mostrados_) {
        mostrados_ = jogo->acertos;
        contador->text = std::to_string(mostrados_) + "/" + std::to_string(Game16::kTelas);
        if (engine::SceneObject* painel = contador->Object().Parent()) Motion::Replay(*painel);
    }
    const engine::SceneObject* alvo = Alvo();
    for (std::size_t k = 0; k < jogo->Sombras.size(); ++k) {
        auto* tela = jogo->Sombras[k] ? jogo->Sombras[k]->GetComponent<Game16Tela>() : nullptr;
        if (!tela) continue;
        // A held picture over something that is no screen lights none, and a null target equals no
        // screen, since those without an object were skipped above.
        tela->Acende(alvo == jogo->Sombras[k].get());
        tela->Falando(static_cast<int>(k) == jogo->Tocando());
    }
}
