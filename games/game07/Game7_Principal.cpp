/*
 * Runs the game from the start button to the final points. CliquePlayer starts the countdown and
 * lets the maze move; ColidiuBau freezes it and opens a question; TestarAcerto judges the answer,
 * after which voltarJogo resumes the maze or Termina ends the game. Rodada indexes the shuffled
 * SortRodada and advances on right answers only. Waits are routines, so flags such as
 * bloqueiaClique, tomouDano and podeClicar keep a second event from starting the same wait twice.
 */
#include "games/game07/Game7_Principal.hpp"

#include <algorithm>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Animator.hpp"
#include "frame/Randomizar.hpp"
#include "games/game07/Game7Rule.hpp"

namespace {

engine::TextLabel* LabelOf(const engine::SceneObject& object) { return object.GetComponentInChildren<engine::TextLabel>(); }

// Removes each "'s", so "witch's hat" becomes "witch hat".
std::string SemApostrofo(std::string text) {
    for (auto at = text.find("'s"); at != std::string::npos; at = text.find("'s", at)) text.erase(at, 2);
    return text;
}

}  // namespace

void Game7_Principal::OnCreate() {
    const int n = static_cast<int>(Lista.size());
    SortRodada = Randomizar::Sequence(n);
    Randomizar::randomizaNumero(SortRodada);
    // A second, separate shuffle, so the order of the buttons doesn't give away the order of the
    // questions.
    SortNum = Randomizar::Sequence(n);
    Randomizar::randomizaNumero(SortNum);
    for (std::size_t i = 0; i < BotoesResp.size() && i < SortNum.size(); ++i)
        if (BotoesResp[i])
            if (auto* label = LabelOf(*BotoesResp[i])) label->text = Lista[static_cast<std::size_t>(SortNum[i])].Resposta;
    PararMovimentacao = true;
}

void Game7_Principal::Inicio() {
    if (CanvasInicio) CanvasInicio->SetActive(false);
    for (std::size_t i = 0; i < BotoesPersonagem.size() && i < Lista.size(); ++i) {
        if (!BotoesPersonagem[i]) continue;
        engine::SceneObject& botao = *BotoesPersonagem[i];
        // The head is the picture of the child "Cabeca" (the button's own picture is its face).
        engine::SceneObject* cabeca = botao.FindChild("Cabeca");
        if (auto* picture = (cabeca ? cabeca : &botao)->GetComponent<engine::Picture>()) picture->emoji = Lista[i].ImgCabeca;
        if (auto* label = LabelOf(botao)) label->text = SemApostrofo(Lista[i].Resposta);
    }
    Randomizar::randomizaGO(BotoesPersonagem);
}

void Game7_Principal::ChamaTocarSom(int id) {
    if (!podeClicar || id < 0 || id >= static_cast<int>(Lista.size())) return;
    StartRoutine(tocarSom(Lista[static_cast<std::size_t>(id)].Audio));
}

// Takes the clip by value so that the routine holds its own copy across the wait.
engine::Routine Game7_Principal::tocarSom(engine::SoundClip audio) {
    podeClicar = false;
    Toca(audio);
    co_await engine::WaitClip(audio);
    podeClicar = true;
}

void Game7_Principal::CliquePlayer() {
    if (clicouPersonagem || acabou_) return;
    // Nothing here clears this flag again, so a single countdown routine is started.
    clicouPersonagem = true;
    if (Player)
        if (auto* animator = Player->GetComponent<engine::Animator>()) animator->enabled = true;
    StartRoutine(cronometro());
    PararMovimentacao = false;
}

engine::Routine Game7_Principal::cronometro() {
    while (true) {
        co_await engine::Wait{1};
        // The game may have ended during the second just waited.
        if (acabou_) co_return;
        Tempo -= 1;
        if (TxtCronometro) TxtCronometro->text = Relogio(Tempo);
        // A ghost can take the time below zero between ticks: from 3 it drops to -2, and the next
        // tick makes it -3 and ends the game.
        if (Tempo < 1) break;
    }
    acabouTempo();
}

std::string Game7_Principal::Relogio(int tempo) {
    // Without this, -3 would print as "00:0-3", since the remainder keeps the sign.
    if (tempo < 0) tempo = 0;
    const int segundos = tempo % 60;
    return "0" + std::to_string(tempo / 60) + (segundos <= 9 ? ":0" : ":") + std::to_string(segundos);
}

void Game7_Principal::acabouTempo() {
    if (acabou_) return;
    // Seven right answers still give 6, which keeps a lost game below the points of a won one.
    Termina(std::min(Acertos, 6));
}

void Game7_Principal::ColidiuFantasma() {
    // Counting and redrawing come before the check, because a touch while already hurt still costs
    // time.
    ++danos_;
    if (TxtCronometro) TxtCronometro->text = Relogio(Tempo);
    if (tomouDano) return;
    Toca(AudioDano);
    tomouDano = true;
    if (auto* figura = FiguraPlayer()) figura->color = kFerido;
    StartRoutine(tempoDano());
}

engine::Routine Game7_Principal::tempoDano() {
    co_await engine::Wait{kDano};
    // The picture is looked up again, as it may have gone during the wait.
    if (auto* figura = FiguraPlayer()) figura->color = kInteiro;
    tomouDano = false;
}

void Game7_Principal::ColidiuPresente() {
    ++presentes_;
    if (TxtCronometro) TxtCronometro->text = Relogio(Tempo);
    Toca(AudioPresente);
}

void Game7_Principal::ColidiuBau(engine::SceneObject& go) {
    if (acabou_) return;
    PararMovimentacao = true;
    guardaBau = &go;
    // Black again for each question, because a right answer leaves the picture in full colour.
    if (ImgPergunta) ImgPergunta->color = {0, 0, 0, 1};
    const InfoGame7& c = Atual();
    if (TxtPergunta) TxtPergunta->text = c.Pergunta;
    if (ImgPergunta) ImgPergunta->emoji = c.ImgCorpo;
    if (CanvasPergunta) CanvasPergunta->SetActive(true);
}

// Holds at the last entry once Rodada passes the end: with 8 entries, Rodada 8 reads index 7.
// Lista must not be empty, or there is no valid index.
const InfoGame7& Game7_Principal::Atual() const {
    const std::size_t rodada = static_cast<std::size_t>(std::min<int>(Rodada, static_cast<int>(SortRodada.size()) - 1));
    return Lista[static_cast<std::size_t>(SortRodada[rodada])];
}

void Game7_Principal::TestarAcerto(engine::SceneObject& go) {
    if (telaBloqueio) telaBloqueio->SetActive(true);
    if (bloqueiaClique || acabou_) return;
    bloqueiaClique = true;
    // Bound before Rodada advances, so the text and voice below still belong to the costume just
    // answered.
    const InfoGame7& c = Atual();
    const auto* label = LabelOf(go);
    // Compares the text itself, so the label must match Resposta exactly; a button without a label
    // counts as wrong.
    if (!label || label->text != c.Resposta) {
        Toca(AudioErro);
        Erros += 1;
        // Rodada stays put, so the next chest reached asks about the same costume.
        if (Erros < kErros)
            StartRoutine(voltarJogo());
        else
            Termina(std::min(Acertos, 6));
        return;
    }
    if (TxtPergunta) {
        std::string& text = TxtPergunta->text;
        // A sentence without the gap marker is left as it is.
        if (const auto at = text.find(kGame7Lacuna); at != std::string::npos)
            text.replace(at, std::string(kGame7Lacuna).size(), c.Resposta);
    }
    if (ImgPergunta) ImgPergunta->color = {1, 1, 1, 1};
    Toca(AudioAcerto);
    Toca(c.AudioResposta);
    Acertos += 1;
    Rodada += 1;
    if (guardaBau) guardaBau->Destroy();
    verifica();
}

void Game7_Principal::verifica() {
    if (Rodada < kRodadas)
        StartRoutine(voltarJogo());
    else
        Termina(10 - Erros);
}

// Releases the answer lock, the panel, the cover and the freeze together, after the player has had
// time to see the result.
engine::Routine Game7_Principal::voltarJogo() {
    co_await engine::Wait{kVolta};
    bloqueiaClique = false;
    if (CanvasPergunta) CanvasPergunta->SetActive(false);
    if (telaBloqueio) telaBloqueio->SetActive(false);
    PararMovimentacao = false;
}

void Game7_Principal::Termina(int pontos) {
    // Set before the points are reported; TestarAcerto and acabouTempo check it, so the points are
    // reported once.
    acabou_ = true;
    PararMovimentacao = true;
    AcabouJogo(pontos);
}

void Game7_Principal::Toca(const engine::SoundClip& clip) {
    if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(clip);
}

// Null when the avatar, its child or the picture is missing, so callers check before colouring it.
engine::Picture* Game7_Principal::FiguraPlayer() const {
    if (!Player) return nullptr;
    engine::SceneObject* figura = Player->FindChild("Figura");
    return figura ? figura->GetComponent<engine::Picture>() : nullptr;
}
