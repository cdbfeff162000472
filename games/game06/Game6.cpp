/*
 * Moves the scenery between four fixed positions and runs the ask-and-tap round. TocaAudio leaves
 * a friend's number in LastNum once the question has been said, and Tentativa compares the tapped
 * friend with it, clears it and checks for the end. Both block the screen while their sound plays,
 * so questions and taps take turns.
 */
#include "games/game06/Game6.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "frame/ajustaCanvas.hpp"
#include "games/game06/Game6Amigo.hpp"
#include "state/Estaticos3D.hpp"

void Game6::OnCreate() {
    if (CanvasStart) CanvasStart->SetActive(true);
    if (CanvasGame) CanvasGame->SetActive(false);
}

void Game6::ChamaGame() {
    if (CanvasStart) CanvasStart->SetActive(false);
    if (CanvasGame) {
        CanvasGame->SetActive(true);
        if (auto* scaler = CanvasGame->GetComponentInParent<engine::CanvasScaler>())
            scaler->matchWidthOrHeight = ajustaCanvas::MatchFor(GetEngine().screenSize);
    }
    Bloqueia(false);
    // Sets both coordinates first, because Esquerda changes x alone and looks at y: finding kCima
    // there, it sets all four arrows, left and up off, right and down on.
    Move(kEsquerda, kCima);
    Esquerda();
}

glm::vec3 Game6::Posicao() const { return Cenario6 ? Cenario6->LocalPosition() : glm::vec3(0); }

void Game6::Move(float x, float y) {
    if (Cenario6) Cenario6->SetLocalPosition({x, y, Posicao().z});
}

void Game6::SetOn(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

void Game6::Esquerda() {
    Move(kEsquerda, Posicao().y);
    SetOn(esq, false);
    SetOn(dir, true);
    // The exact comparison works because Move is given these same constants, and 165 and 187.5
    // have exact float values. In the lower half the vertical arrows keep the state Baixo gave
    // them.
    if (Posicao().y == kCima) {
        SetOn(cima, false);
        SetOn(baixo, true);
    }
}

void Game6::Direita() {
    Move(kDireita, Posicao().y);
    SetOn(dir, false);
    SetOn(esq, true);
    if (Posicao().y == kBaixo) {
        SetOn(cima, true);
        SetOn(baixo, false);
    }
}

void Game6::Cima() {
    Move(Posicao().x, kCima);
    SetOn(cima, false);
    SetOn(baixo, true);
    if (Posicao().x == kEsquerda) {
        SetOn(esq, false);
        SetOn(dir, true);
    }
}

void Game6::Baixo() {
    Move(Posicao().x, kBaixo);
    SetOn(baixo, false);
    SetOn(cima, true);
    if (Posicao().x == kDireita) {
        SetOn(esq, true);
        SetOn(dir, false);
    }
}

void Game6::Bloqueia(bool on) {
    if (telaBloqueio) telaBloqueio->SetActive(on);
}

engine::SceneObject* Game6::Amigo(int id) const { return GetEngine().Find(std::to_string(id)); }

void Game6::ChamaTocaAudio(int id) { StartRoutine(TocaAudio(id)); }

void Game6::ChamaTentativa(int id) { StartRoutine(Tentativa(id)); }

engine::Routine Game6::TocaAudio(int id) {
    const auto at = static_cast<std::size_t>(id);
    // A number outside the list gives an empty clip; a negative id turns into a huge index and
    // ends up there too.
    const engine::SoundClip clip = at < audiosP.size() ? audiosP[at] : engine::SoundClip{};
    Bloqueia(true);
    if (Tocador) Tocador->PlayOneShot(clip);
    co_await engine::WaitClip(clip);
    Bloqueia(false);
    // Set after the sound, so the question becomes pending as the screen is released.
    LastNum = id;
}

engine::Routine Game6::Tentativa(int id) {
    // Without a pending question the tap changes no counter and goes straight to TestaFim.
    if (LastNum != kNenhum) {
        Bloqueia(true);
        engine::SceneObject* amigo = Amigo(id);
        Game6Amigo* view = amigo ? amigo->GetComponent<Game6Amigo>() : nullptr;
        if (id == LastNum) {
            // Turned off before the answer is heard, so a friend already found cannot be tapped
            // for a later question.
            if (auto* button = amigo ? amigo->GetComponent<engine::Button>() : nullptr) button->interactable = false;
            if (view) view->Achado();
            const auto at = static_cast<std::size_t>(id);
            const engine::SoundClip clip = at < audiosR.size() ? audiosR[at] : engine::SoundClip{};
            if (Tocador) Tocador->PlayOneShot(clip);
            co_await engine::WaitClip(clip);
            Bloqueia(false);
            ++acertos;
        } else {
            if (view) view->Errado();
            if (Tocador) Tocador->PlayOneShot(oops);
            co_await engine::WaitClip(oops);
            if (view) view->Limpa();
            Bloqueia(false);
            ++erros;
        }
        // Uses up the question whether the tap was right or wrong; the next tap needs a new one.
        LastNum = kNenhum;
    }
    TestaFim();
}

void Game6::TestaFim() {
    // Losing is tested first: a third wrong answer gives 0 even after 6 right ones.
    if (erros >= kErros)
        Estaticos3D::FinalizaDidatico(0);
    else if (acertos >= kAcertos)
        Estaticos3D::FinalizaDidatico(10);
}
