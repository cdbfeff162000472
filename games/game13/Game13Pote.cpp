#include "games/game13/Game13Pote.hpp"

#include "engine/audio/AudioPlayer.hpp"
#include "frame/Motion.hpp"

void Game13Pote::Veste(const Game13Textura& nova, bool forte) {
    textura = nova.name;
    if (corpo) {
        corpo->color = nova.corpo;
        corpo->colorBottom = nova.corpoFundo;
    }
    if (borda) borda->color = nova.borda;
    if (estrela) estrela->SetActive(forte);
}

void Game13Pote::Caiu(float queda) {
    if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somVira);
    if (!imagem) return;
    // The pot is upside down: its own "up" points at the ground, so where it fell from is below it.
    Motion::SlideIn(*imagem, {0, -queda}, 0, 0.22f).posicao.tipo = engine::Easing::InQuad;
    Motion::Replay(*imagem);
}

void Game13Pote::RemapRefs(const engine::CloneMap& map) {
    imagem = map.Map(imagem);
    corpo = map.Map(corpo);
    borda = map.Map(borda);
    estrela = map.Map(estrela);
}
