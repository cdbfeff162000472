/*
 * Drives a shooting game with a question after each fallen zombie, using timed routines for the
 * waits and callbacks for the collisions. Inicio leads through the opening to the endless pot
 * maker. A hit runs through ColisaoPote and tempoColisao to danoZumbi, which opens the question at
 * full damage; TestarAcerto and tocarSom then lead to proxRodada or to the end. Parar and
 * BloquearTiro tie these paths together: both are set while a hit is being settled, and the path
 * that settles it has to clear them.
 */
#include "games/game13/Game13_Principal.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/Randomizar.hpp"
#include "games/game13/Game13Pote.hpp"
#include "games/game13/Game13Zumbi.hpp"
#include "games/game13/Game13_Move.hpp"
#include "games/game13/Game13_Tiro.hpp"

namespace {
constexpr engine::Color kOpaco{1, 1, 1, 1};

/// The zombie's colour after `dano` points of damage: fainter with each.
engine::Color CorDoDano(int dano) {
    // One point gives 200/255 (about 0.78), two give 150/255 (0.59), and three or more give
    // 100/255 (0.39), so a total of 4 is covered too.
    const float alpha = dano >= 3 ? 100 : dano == 2 ? 150 : 200;
    return {1, 1, 1, alpha / 255.0f};
}
}  // namespace

void Game13_Principal::OnCreate() {
    if (Zumbi) posInicial = Zumbi->LocalPosition();
    // Every record may be asked, however many there are.
    SortRodada = Randomizar::Sequence(static_cast<int>(Lista.size()));
    // Shuffled once per game; Rodada then walks through the order, so no record comes up twice.
    Randomizar::randomizaNumero(SortRodada);
    SortNum = Randomizar::Sequence(10);
}

// Neither index is checked: Rodada must stay below the size of Lista, so a whole game needs at
// least kPerguntas records.
const InfoGame13& Game13_Principal::Atual() const {
    return Lista[static_cast<std::size_t>(SortRodada[static_cast<std::size_t>(Rodada)])];
}

void Game13_Principal::Toca(const engine::SoundClip& clip) {
    if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(clip);
}

engine::Picture* Game13_Principal::ImagemZumbi() const {
    engine::SceneObject* imagem = Zumbi ? Zumbi->FindChild("Imagem") : nullptr;
    return imagem ? imagem->GetComponent<engine::Picture>() : nullptr;
}

void Game13_Principal::Inicio() {
    if (CanvasInicio) CanvasInicio->SetActive(false);
    if (CanvasAnimacao) CanvasAnimacao->SetActive(true);
    StartRoutine(tempoAnimacaoInicial());
}

engine::Routine Game13_Principal::tempoAnimacaoInicial() {
    Toca(somSuspense);
    co_await engine::Wait{6};
    if (CanvasAnimacao) CanvasAnimacao->SetActive(false);
    if (CanvasGame) CanvasGame->SetActive(true);
    if (CanvasHud) CanvasHud->SetActive(true);
    // Started only now, so the first pot's delay counts from the moment the field appears.
    StartRoutine(instanciaPote());
}

engine::Routine Game13_Principal::instanciaPote() {
    for (;;) {
        // The whole list is shuffled and its first element used, so the same delay may come twice
        // running.
        Randomizar::randomizaNumero(sortTempo);
        co_await engine::Wait{static_cast<double>(sortTempo[0])};
        // Tested after the wait: a pot that falls due during a freeze is skipped, not postponed,
        // and the next delay begins at once.
        if (!Parar) criaPote();
    }
}

void Game13_Principal::criaPote() {
    if (!PrefabPote || !PrefabPote->Parent()) return;
    Randomizar::randomizaNumero(SortNum);
    engine::SceneObject& pote = GetEngine().Instantiate(*PrefabPote, PrefabPote->Parent());
    // The number keeps a copy's name different from "Pote", the name by which proxRodada spares
    // the template.
    pote.name = "Pote" + std::to_string(++potes_);
    pote.SetLocalPosition(PrefabPote->LocalPosition());
    pote.transform.localScale = {1, 1, 1};
    // Only the parity of the first shuffled number counts: 7 picks entry 1, 4 picks entry 0. The
    // same k serves bubbles and picture, so the two arrays must be kept in matching order.
    const std::size_t k = SortNum[0] % 2 == 1 ? 1 : 0;
    if (auto* move = pote.GetComponent<Game13_Move>()) move->CorBolha = CoresBolhas[k];
    if (auto* vestido = pote.GetComponent<Game13Pote>())
        vestido->Veste(ImgsPote[k], ImgsPote[k].name == std::string(kPrefixoTextura) + kTexturaForte);
    // Shown last, once its place, colour and picture are set.
    pote.SetActive(true);
}

void Game13_Principal::Step(float) {
    if (!mover || !ObjArma) return;
    glm::vec3 at = ObjArma->LocalPosition();
    // The limit is tested before the move, so the carriage can pass it by less than one step: with
    // steps of 12 from 0 it goes from 792 to 804 and stops there.
    if (direita && at.x < kLimiteArma) at.x += Velocidade;
    else if (!direita && at.x > -kLimiteArma) at.x -= Velocidade;
    ObjArma->SetLocalPosition(at);
}

void Game13_Principal::Mover(bool moveDireita) {
    mover = true;
    direita = moveDireita;
}

void Game13_Principal::pararMovimentacao() { mover = false; }

void Game13_Principal::InstanciaTiro() {
    if (BloquearTiro || !PrefabTiro || !Arma) return;
    Toca(SomTiro);
    // The lock outlives this call; it is released when the shot leaves the field, when its hit is
    // settled or when a new zombie starts.
    BloquearTiro = true;
    engine::SceneObject& tiro = GetEngine().Instantiate(*PrefabTiro, Arma.get());
    // Placed at the muzzle's origin first, only to read that point in world coordinates. The shot
    // then moves under "CanvasGame" at the same point, so the sliding carriage no longer drags it
    // along, and proxRodada can find it among that canvas's children.
    tiro.SetLocalPosition({0, 0, 0});
    const glm::vec3 naTela = tiro.WorldPosition();
    if (engine::SceneObject* campo = Find("CanvasGame")) {
        tiro.SetParent(*campo);
        tiro.SetWorldPosition(naTela);
    }
    // Turns the muzzle's angle into its up direction: 0 degrees gives (0, 1), straight up, and 90
    // degrees gives (-1, 0), to the left.
    const float angulo = glm::radians(Arma->WorldEuler().z);
    if (auto* corpo = tiro.GetComponent<engine::Body2D>())
        corpo->SetVelocity(glm::vec2(-std::sin(angulo), std::cos(angulo)) * kVelocidadeTiro);
}

void Game13_Principal::HailitaTiro() { BloquearTiro = false; }

void Game13_Principal::ColisaoZumbi() { colidiuZumbi = true; }

void Game13_Principal::ColisaoPote() {
    Parar = true;
    // Cleared before the pot turns over, so that only a touch reported after this hit counts when
    // tempoColisao looks at it.
    colidiuZumbi = false;
    engine::SceneObject* pote = ObjColidido.get();
    if (!pote) return;
    if (auto* move = pote->GetComponent<Game13_Move>()) move->PararAnimacao = true;
    pote->transform.SetLocalEuler({0, 0, -180});
    const glm::vec3 antes = pote->LocalPosition();
    pote->SetLocalPosition({antes.x, kAlturaVirado, 0});
    const auto* vestido = pote->GetComponent<Game13Pote>();
    const std::string textura = vestido ? vestido->textura : std::string();
    const std::string prefixo = kPrefixoTextura;
    // Strips the prefix if it is there: "Game13_p_rosa" becomes "rosa" and deals 3. A missing
    // Game13Pote leaves an empty name, which deals 1.
    const std::string nome = textura.rfind(prefixo, 0) == 0 ? textura.substr(prefixo.size()) : textura;
    forcaPote = nome == kTexturaForte ? 3 : 1;
    // Passes the height lost: a pot hit at y 300 has dropped 230.
    if (auto* queda = pote->GetComponent<Game13Pote>()) queda->Caiu(antes.y - kAlturaVirado);
    StartRoutine(tempoColisao());
}

engine::Routine Game13_Principal::tempoColisao() {
    // This second is the time in which ColisaoZumbi can report that the pot touched the zombie.
    co_await engine::Wait{1};
    if (colidiuZumbi) {
        danoZumbi();
        co_return;
    }
    // A miss: the pot goes, and both the field and the gun are released without damage.
    if (ObjColidido) ObjColidido->Destroy();
    Parar = false;
    BloquearTiro = false;
}

void Game13_Principal::danoZumbi() {
    danoRecebidoZumbi += forcaPote;
    if (ObjColidido) ObjColidido->Destroy();
    Toca(SomZumbi);
    if (auto* imagem = ImagemZumbi()) imagem->color = CorDoDano(danoRecebidoZumbi);
    auto* aparencia = Zumbi ? Zumbi->GetComponent<Game13Zumbi>() : nullptr;
    if (aparencia) aparencia->Ferido();
    // Damage can overshoot, as 1 + 3 = 4, hence a comparison by range. Once the zombie is down,
    // Parar and BloquearTiro stay set behind the question until proxRodada clears them.
    if (danoRecebidoZumbi < kDanoMaximo) {
        Parar = false;
        BloquearTiro = false;
        return;
    }
    if (aparencia) aparencia->Cai();
    colocaPergunta();
}

void Game13_Principal::colocaPergunta() {
    // Maps buttons to answers: with the order {2, 0, 1}, button 0 shows Resposta[2] and button 1
    // the right one. The record must hold at least three answers.
    std::vector<int> ordem = Randomizar::Sequence(3);
    Randomizar::randomizaNumero(ordem);
    const InfoGame13& info = Atual();
    if (TxtPergunta) TxtPergunta->text = info.Pergunta;
    for (std::size_t i = 0; i < BotoesResp.size(); ++i) {
        if (!BotoesResp[i]) continue;
        if (auto* label = BotoesResp[i]->GetComponentInChildren<engine::TextLabel>())
            label->text = info.Resposta[static_cast<std::size_t>(ordem[i])];
    }
    if (CanvasPergunta) CanvasPergunta->SetActive(true);
    podeClicar = true;
}

void Game13_Principal::TestarAcerto(int id) {
    if (!podeClicar || id < 0 || id >= static_cast<int>(BotoesResp.size())) return;
    // Closed before the sound starts, so a second press while it plays can't score or advance the
    // round again.
    podeClicar = false;
    const InfoGame13& info = Atual();
    const auto* label = BotoesResp[static_cast<std::size_t>(id)]
                            ? BotoesResp[static_cast<std::size_t>(id)]->GetComponentInChildren<engine::TextLabel>()
                            : nullptr;
    engine::SoundClip clip;
    // The shown text is compared, not the button's position, so the shuffled order needn't be
    // kept. A wrong answer with the same text as element 0 would count as right.
    if (label && label->text == info.Resposta[0]) {
        Acertos += 1;
        clip = info.Audio;
    } else {
        Erros += 1;
        clip = AudioErro;
    }
    StartRoutine(tocarSom(clip));
}

// The clip is taken by value because the routine outlives TestarAcerto, whose local clip is gone
// by the time the wait ends.
engine::Routine Game13_Principal::tocarSom(engine::SoundClip clip) {
    Toca(clip);
    co_await engine::WaitClip(clip);
    // The only place where the round advances, after right and wrong answers alike; going from 8
    // to 9 ends the game.
    Rodada += 1;
    if (Rodada < kPerguntas) proxRodada();
    else AcabouJogo(Acertos);
}

// Resets the field for a new zombie, after an answer or an escape. It leaves Rodada alone, which
// is why an escape brings the same question back.
void Game13_Principal::proxRodada() {
    if (auto* imagem = ImagemZumbi()) imagem->color = kOpaco;
    if (Zumbi) Zumbi->SetLocalPosition(posInicial);
    danoRecebidoZumbi = 0;
    if (Zumbi)
        if (auto* aparencia = Zumbi->GetComponent<Game13Zumbi>()) aparencia->Levanta();
    // Clears the pots by name: everything beside the template goes except "Limite" and the
    // template itself.
    if (PrefabPote && PrefabPote->Parent())
        for (const auto& filho : PrefabPote->Parent()->Children())
            if (filho->name != "Limite" && filho->name != "Pote") filho->Destroy();
    // A shot still in flight would let a second one be fired once the gun is free again.
    if (CanvasGame)
        for (const auto& filho : CanvasGame->Children())
            if (filho->GetComponent<Game13_Tiro>()) filho->Destroy();
    Parar = false;
    BloquearTiro = false;
    if (CanvasPergunta) CanvasPergunta->SetActive(false);
}

void Game13_Principal::ContaErroZumbi() {
    Parar = true;
    BloquearTiro = true;
    Erros += 1;
    Toca(AudioErro);
    // Wrong answers count towards this total but are tested only here: after two of them, the
    // first escape ends the game. With 8 right answers the result is then 6.
    if (Erros >= kErros) {
        AcabouJogo(std::min(Acertos, 6));
        return;
    }
    proxRodada();
}
