/*
 * Switches a friend's marks and plays their sounds; Achado also puts the cross away, so a find
 * after a wrong tap leaves the tick alone, and Limpa keeps a tick as it is.
 */
#include "games/game06/Game6Amigo.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "frame/Motion.hpp"

namespace {
void Play(const engine::SoundClip& clip) {
    if (!clip.Empty()) engine::Engine::Get().GetMixer().Play(clip);
}
}  // namespace

void Game6Amigo::Achado() {
    if (errado) errado->SetActive(false);
    if (certo) certo->SetActive(true);
    if (figura) Motion::Replay(*figura);
    Play(somCerto);
}

void Game6Amigo::Errado() {
    if (errado) errado->SetActive(true);
    Play(somErrado);
}

void Game6Amigo::Limpa() {
    if (errado) errado->SetActive(false);
}
