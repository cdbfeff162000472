/*
 * Runs the interview as a loop of rounds: a question is shown, a drop is judged, and a routine
 * plays the sounds before the next question or the end. Rodada counts the answers given, so it
 * also selects the question on show. The shuffles work on lists of indices and leave Lista itself
 * in file order. EvntSyst paces the loop: tocarSom switches it off and proxRodada switches it on
 * again once the new texts are set.
 */
#include "games/game15/Game15_Principal.hpp"

#include <algorithm>

#include "frame/Randomizar.hpp"
#include "games/game15/Game15Rule.hpp"

void Game15_Principal::OnCreate() {
    SortRodada = Randomizar::Sequence(static_cast<int>(Lista.size()));
    Randomizar::randomizaNumero(SortRodada);
}

void Game15_Principal::Inicio() {
    if (CanvasInicio) CanvasInicio->SetActive(false);
    proxRodada();
}

const InfoGame15& Game15_Principal::Atual() const {
    return Lista[static_cast<std::size_t>(SortRodada[static_cast<std::size_t>(Rodada)])];
}

void Game15_Principal::proxRodada() {
    const InfoGame15& q = Atual();
    // With SortNum {2, 0, 1} the right word, element 0 of Respostas, sits in box 1.
    SortNum = Randomizar::Sequence(3);
    Randomizar::randomizaNumero(SortNum);
    if (TxtPergunta) TxtPergunta->text = q.Pergunta;
    if (TxtRodada) TxtRodada->text = std::to_string(Rodada + 1) + "/" + std::to_string(kRodadas);
    for (std::size_t i = 0; i < BotoesResp.size(); ++i) {
        if (!BotoesResp[i]) continue;
        if (auto* label = BotoesResp[i]->GetComponentInChildren<engine::TextLabel>())
            label->text = q.Respostas[static_cast<std::size_t>(SortNum[i])];
    }
    if (EvntSyst) EvntSyst->SetActive(true);
}

void Game15_Principal::TestarAcerto() {
    if (EvntSyst && !EvntSyst->ActiveSelf()) return;
    const engine::Ref<engine::SceneObject>& caixa = ColisorAndObjeto[1];
    const engine::TextLabel* label = caixa ? caixa->GetComponentInChildren<engine::TextLabel>() : nullptr;
    const InfoGame15& q = Atual();
    // The text is compared, not the box's place, so the shuffle needs no undoing. A missing box or
    // label counts as a wrong answer.
    if (!label || label->text != q.Respostas[0]) {
        StartRoutine(tocarSom(AudioErro, false));
        return;
    }
    if (TxtPergunta) {
        std::string& text = TxtPergunta->text;
        const auto gap = text.find(kGame15Lacuna);
        if (gap != std::string::npos) text.replace(gap, std::char_traits<char>::length(kGame15Lacuna), q.Respostas[0]);
    }
    StartRoutine(tocarSom(q.Audio, true));
}

engine::Routine Game15_Principal::tocarSom(engine::SoundClip audio, bool acertou) {
    if (EvntSyst) EvntSyst->SetActive(false);
    if (auto* fonte = Fonte()) fonte->PlayOneShot(audio);
    // Counted before the waits, so from here Atual() means the next question; TestarAcerto takes
    // the word and the clip beforehand.
    ++Rodada;
    co_await engine::WaitClip(audio);
    if (acertou) {
        if (auto* fonte = Fonte()) fonte->PlayOneShot(AudioAcerto);
        co_await engine::WaitClip(audio);
        ++Acertos;
    } else {
        co_await engine::Wait{0.5};
        ++Erros;
    }
    verifica();
}

void Game15_Principal::verifica() {
    // Tested before the round limit: a third error on the tenth answer, with 7 right, gives min(7,
    // 6) = 6 and not 7 - 3 = 4.
    if (Erros == kErros)
        AcabouJogo(std::min(Acertos, 6));
    else if (Rodada == kRodadas)
        AcabouJogo(Acertos - Erros);
    else
        proxRodada();
}

engine::AudioPlayer* Game15_Principal::Fonte() { return Object().GetComponent<engine::AudioPlayer>(); }
