/*
 * Runs the game as a chain of routines. Inicio labels the balloons and plays the question through
 * tocarSom, whose end unlocks the cannon and lets the balloons sink. A release fires a ball, the
 * balloons report a hit or the bottom to TestarAcerto, and FimOuProxima leads to the next round or
 * to AcabouJogo. BloquearTiro is the lock a shot checks, TempoBloqueio stops aiming from lifting
 * it, and ColidiuBalao marks the round as decided.
 */
#include "games/game02/Game2_Principal.hpp"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/UiSpace.hpp"
#include "frame/Randomizar.hpp"
#include "games/game02/Game2_MoveCanhao.hpp"

namespace {

constexpr float kSaidaDaBala = 200;
constexpr float kDesbloqueio = 0.5f;
// Counted after kDesbloqueio, so a ball that hits nothing lasts 2.5 seconds.
constexpr float kVidaDaBala = 2;
constexpr float kEntreRodadas = 0.5f;

engine::TextLabel* Etiqueta(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponentInChildren<engine::TextLabel>() : nullptr;
}

}  // namespace

void Game2_Principal::OnCreate() {
    Bloqueia();
    SortRodada = Randomizar::Sequence(static_cast<int>(ListaGame.size()));
    posiInicial.clear();
    // A null balloon still gets an entry, so the indices match those of Baloes.
    for (const auto& balao : Baloes) posiInicial.push_back(balao ? balao->LocalPosition() : glm::vec3(0));
    Randomizar::randomizaNumero(SortRodada);
}

// Holds shots, replay and sinking until a question ends. Both flags are needed: with BloquearTiro
// alone, the next aiming step inside the arc would allow firing again.
void Game2_Principal::Bloqueia() {
    BloquearTiro = true;
    if (BotaoRestart) BotaoRestart->interactable = false;
    DescerBalao = false;
    TempoBloqueio = true;
}

void Game2_Principal::Inicio() {
    colocaTextoBalao();
    if (CanvasInicio) CanvasInicio->SetActive(false);
    StartRoutine(tocarSom(Atual().AudioPergunta, false));
}

// tocarSom starts by locking, so the balloons also stop sinking while the question repeats.
void Game2_Principal::RepeteSom() { StartRoutine(tocarSom(Atual().AudioPergunta, false)); }

void Game2_Principal::colocaTextoBalao() {
    // Deals answers to balloons: {2, 0, 1} puts the right answer, index 0, on the second balloon.
    SortNum = {0, 1, 2};
    Randomizar::randomizaNumero(SortNum);
    const InfoGame2& info = Atual();
    for (std::size_t i = 0; i < 3 && i < Baloes.size(); ++i)
        if (auto* label = Etiqueta(Baloes[i])) label->text = info.Respostas[static_cast<std::size_t>(SortNum[i])];
}

void Game2_Principal::PlayOnce(const engine::SoundClip& audio) {
    if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(audio);
}

// With acerto the clip is the spoken answer and its end closes the round; otherwise it is the
// question and its end opens play.
engine::Routine Game2_Principal::tocarSom(engine::SoundClip audio, bool acerto) {
    Bloqueia();
    const int rodada = Rodada;
    PlayOnce(audio);
    co_await engine::WaitClip(audio);
    if (acerto) {
        FimOuProxima();
        co_return;
    }
    // A question replayed while a ball was flying may end after that ball decided the round, or in the
    // next round's question: then it is not this question that makes the round live.
    if (Rodada != rodada || ColidiuBalao) co_return;
    if (BotaoRestart) BotaoRestart->interactable = true;
    BloquearTiro = false;
    TempoBloqueio = false;
    DescerBalao = true;
}

void Game2_Principal::FimOuProxima() {
    // Rodada counts from 0, so with ten rounds the last is 9.
    if (Erros >= kErros || Rodada >= kRodadas - 1)
        AcabouJogo(Acertos);
    else
        StartRoutine(tempoProxRodada());
}

bool Game2_Principal::SobreBotao(glm::vec2 at) const {
    // The search goes up through the parents, so a press on a button's icon counts as the button.
    engine::SceneObject* hit = engine::HitTest(GetEngine(), at);
    return hit && hit->GetComponentInParent<engine::Button>();
}

void Game2_Principal::Step(float) {
    std::erase_if(balas_, [](const engine::Ref<engine::SceneObject>& bala) { return !bala; });
    // Keeps steps coming while a ball is in flight, even with no pointer held.
    if (!balas_.empty()) GetEngine().KeepStepping();
    if (!dedo_) dedo_ = GetEngine().FindComponent<engine::PointerDispatcher>();
    const engine::PointerDispatcher* dedo = dedo_.get();
    if (!dedo) return;
    // A press that begins on a button (the replay button, the back arrow) is that button's: its release
    // does not fire as well.
    if (dedo->Held() && !segurando_) apertouBotao_ = SobreBotao(dedo->Position());
    segurando_ = dedo->Held();
    if (!dedo->ReleasedThisStep()) return;
    const bool botao = apertouBotao_ || SobreBotao(dedo->Position());
    apertouBotao_ = false;
    if (botao) return;
    // The cannon turns to where the finger left the screen (also after a tap), then fires along it.
    if (auto* mover = Canhao ? Canhao->GetComponentInParent<Game2_MoveCanhao>() : nullptr) mover->MoveMachineMouse();
    // Tested after aiming, which may just have set or lifted the lock.
    if (!BloquearTiro) instanciaBalaCanhao();
}

void Game2_Principal::instanciaBalaCanhao() {
    if (!PrefabBalaCanhao || !Canhao) return;
    // Created under the barrel so that the offset lies along it, then moved to "CanvasGame" so
    // that later turns of the barrel do not swing the flying ball.
    engine::SceneObject& bala = GetEngine().Instantiate(*PrefabBalaCanhao, Canhao.get());
    bala.SetLocalPosition({0, kSaidaDaBala, 0});
    bala.transform.localScale = {1, 1, 1};
    // The 0 in the fourth place leaves out the translation, so only the barrel's up direction
    // remains.
    const glm::vec3 cima = glm::vec3(Canhao->WorldMatrix() * glm::vec4(0, 1, 0, 0));
    const glm::vec2 direcao = glm::length(glm::vec2(cima)) > 0 ? glm::normalize(glm::vec2(cima)) : glm::vec2(0, 1);
    if (auto* corpo = bala.GetComponent<engine::Body2D>()) corpo->SetVelocity(direcao * kVelocidadeBala);
    if (engine::SceneObject* canvasGame = Find("CanvasGame")) {
        const glm::vec3 onde = bala.WorldPosition();
        bala.SetParent(*canvasGame);
        bala.SetWorldPosition(onde);
    }
    balas_.emplace_back(&bala);
    StartRoutine(tempo(&bala));
}

engine::Routine Game2_Principal::tempo(engine::Ref<engine::SceneObject> bala) {
    TempoBloqueio = true;
    co_await engine::Wait{kDesbloqueio};
    // Only the shot's own block ends here: once the round is decided or a question plays, that
    // question's end unblocks.
    if (AoVivo()) TempoBloqueio = false;
    co_await engine::Wait{kVidaDaBala};
    // The reference is empty if a hit has already removed the ball.
    if (bala) bala->Destroy();
}

// Decides the round. ColidiuBalao is set first so that further contacts are ignored, then the
// balloons and remaining balls go. A right hit waits for the spoken answer before moving on; a
// miss does not.
void Game2_Principal::TestarAcerto(engine::SceneObject* obj) {
    ColidiuBalao = true;
    BloquearTiro = true;
    if (BotaoRestart) BotaoRestart->interactable = false;
    PlayOnce(AudioBalao);
    guardaObj = obj;
    desativaBaloes();
    for (const auto& bala : balas_)
        if (bala) bala->Destroy();
    balas_.clear();

    const InfoGame2& info = Atual();
    const engine::TextLabel* label = obj ? obj->GetComponentInChildren<engine::TextLabel>() : nullptr;
    if (label && label->text == info.Respostas[0]) {
        ++Acertos;
        StartRoutine(tocarSom(info.AudioResposta, true));
        return;
    }
    PlayOnce(AudioErro);
    ++Erros;
    FimOuProxima();
}

// Flips each balloon's state, so calls must come in pairs: TestarAcerto hides them and
// voltarPosInicial shows them again.
void Game2_Principal::desativaBaloes() {
    for (const auto& balao : Baloes)
        if (balao) balao->SetActive(!balao->ActiveSelf());
}

engine::Routine Game2_Principal::tempoProxRodada() {
    Bloqueia();
    ++Rodada;
    co_await engine::Wait{kEntreRodadas};
    voltarPosInicial();
    colocaTextoBalao();
    // Cleared once the balloons are back with new answers, so no contact is judged in between.
    ColidiuBalao = false;
    StartRoutine(tocarSom(Atual().AudioPergunta, false));
}

void Game2_Principal::voltarPosInicial() {
    DescerBalao = false;
    for (std::size_t i = 0; i < Baloes.size() && i < posiInicial.size(); ++i)
        if (Baloes[i]) Baloes[i]->SetLocalPosition(posiInicial[i]);
    desativaBaloes();
}
