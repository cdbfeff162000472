/*
 * Runs both parts as a cycle of show, judge, wait and advance. A click or drop handler closes its
 * gate, judges the answer at once and starts tocarSom, which counts it after the sound and then
 * reopens the gate, shows the next question, changes part or ends the game. The closed gate keeps
 * one question from being answered twice while a clip plays. Rodada is always read through the
 * shuffled SortRodada, so a round's picture, word and sentence come from the same index.
 */
#include "games/game08/Game8_Principal.hpp"

#include <algorithm>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/DragAndDrop.hpp"
#include "frame/Motion.hpp"
#include "frame/Randomizar.hpp"
#include "games/game08/Game8Marca.hpp"

namespace {

engine::Picture* Figura(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponentInChildren<engine::Picture>() : nullptr;
}

/// The picture a piece shows: the emoji on its child "Figura".
engine::Picture* FiguraDaPeca(const engine::Ref<engine::SceneObject>& peca) {
    // Without a child of that name, the piece falls back to the picture found by component.
    engine::SceneObject* figura = peca ? peca->FindChild("Figura") : nullptr;
    return figura ? figura->GetComponent<engine::Picture>() : Figura(peca);
}

engine::TextLabel* Texto(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponentInChildren<engine::TextLabel>() : nullptr;
}

void Marcar(const engine::Ref<engine::SceneObject>& object, bool certo) {
    auto* marca = object ? object->GetComponent<Game8Marca>() : nullptr;
    if (!marca) return;
    if (certo)
        marca->Certo();
    else
        marca->Errado();
}

}  // namespace

void Game8_Principal::OnCreate() {
    // There must be at least kRodadas pictures, since Rodada indexes this list from 0 to 7.
    SortRodada = Randomizar::Sequence(static_cast<int>(ListaImg.size()));
    Randomizar::randomizaNumero(SortRodada);
}

void Game8_Principal::Inicio() {
    if (CanvasInicio) CanvasInicio->SetActive(false);
    colocarImagem();
}

void Game8_Principal::colocarImagem() {
    const std::string& cena = ListaImg[static_cast<std::size_t>(RodadaAtual())];
    if (auto* principal = Figura(ImgPrincipal)) principal->emoji = cena;
    if (ImgPrincipal) Motion::Replay(*ImgPrincipal);

    SortNum = Randomizar::Sequence(static_cast<int>(ListaFormas.size()));
    Randomizar::randomizaNumero(SortNum);
    // The shuffled number serves twice, as the odd piece's place and as the index of its picture.
    // If SortNum starts 3, 6, place 3 shows ListaImg[3], or ListaImg[6] when the scene itself is
    // ListaImg[3]. This needs at least two pieces and no more pieces than pictures.
    std::size_t estranha = static_cast<std::size_t>(SortNum[0]);
    // The odd piece shows another picture than the scene's, whichever place it took.
    std::string figuraEstranha = ListaImg[estranha];
    if (figuraEstranha == cena) figuraEstranha = ListaImg[static_cast<std::size_t>(SortNum[1])];
    for (std::size_t i = 0; i < ListaFormas.size(); ++i) {
        if (auto* marca = ListaFormas[i] ? ListaFormas[i]->GetComponent<Game8Marca>() : nullptr) marca->Limpa();
        if (auto* figura = FiguraDaPeca(ListaFormas[i])) figura->emoji = i == estranha ? figuraEstranha : cena;
        if (ListaFormas[i]) Motion::Replay(*ListaFormas[i]);
    }
    // Opened last, once every piece shows its new picture. The gate starts closed, so clicks
    // before the start button do nothing.
    bloqueiaClique = false;
}

void Game8_Principal::TestarAcerto(int id) {
    if (bloqueiaClique || id < 0 || id >= static_cast<int>(ListaFormas.size())) return;
    bloqueiaClique = true;
    const std::size_t r = static_cast<std::size_t>(RodadaAtual());
    const auto& peca = ListaFormas[static_cast<std::size_t>(id)];
    const auto* figura = FiguraDaPeca(peca);
    // The answer is judged by the picture on the piece, not by a stored place, so it relies on all
    // pictures being distinct.
    if (figura && figura->emoji == ListaImg[r]) {
        Marcar(peca, false);
        StartRoutine(tocarSom(AudioErro, false));
        return;
    }
    Marcar(peca, true);
    // Acertos still holds the count before this hit, so it is the index of the next empty button:
    // the first hit fills button 0.
    const auto& botao = ListaBotoes[static_cast<std::size_t>(Acertos)];
    if (auto* texto = Texto(botao)) texto->text = Lista[r].Palavra;
    if (botao) Motion::Replay(*botao);
    StartRoutine(tocarSom(AudioAcerto, true));
}

void Game8_Principal::segundoJogo() {
    primeiroJogo = false;
    // A new order keeps the sentences from simply following the order in which the words were
    // found.
    Randomizar::randomizaNumero(SortRodada);
    if (BoxImagens) BoxImagens->SetActive(false);
    if (BoxFrases) BoxFrases->SetActive(true);
    for (const auto& botao : ListaBotoes)
        if (auto* drag = botao ? botao->GetComponent<DragAndDrop>() : nullptr) drag->enabled = true;
    colocaFrase();
}

void Game8_Principal::colocaFrase() {
    if (auto* marca = TxtFrase ? TxtFrase->GetComponent<Game8Marca>() : nullptr) marca->Limpa();
    if (auto* texto = Texto(TxtFrase)) texto->text = Lista[static_cast<std::size_t>(RodadaAtual())].Frase;
    if (TxtFrase) Motion::Replay(*TxtFrase);
    podeArrastar = true;
}

void Game8_Principal::TestarColisao() {
    const engine::Ref<engine::SceneObject> botao = ColisorAndObjeto[1];
    // A drop whose button is already gone names nothing to judge; the sentence waits for the next.
    if (!podeArrastar || !botao) return;
    podeArrastar = false;
    const InfoGame8& info = Lista[static_cast<std::size_t>(RodadaAtual())];
    const auto* texto = Texto(botao);
    // The button is recognised by its text alone, which is why the content must not repeat a word.
    if (!texto || texto->text != info.Palavra) {
        Marcar(TxtFrase, false);
        StartRoutine(tocarSom(AudioErro, false));
        return;
    }
    // Each word answers one sentence, so its button is removed. Its label must not be used after
    // this point.
    botao->Destroy();
    StartRoutine(tocarSom(info.Audio, true));
    // Only the label is completed; the sentence in Lista keeps its gap, and colocaFrase overwrites
    // the label next round.
    if (auto* frase = Texto(TxtFrase)) {
        const auto lacuna = frase->text.find(kLacuna);
        if (lacuna != std::string::npos) frase->text.replace(lacuna, std::string(kLacuna).size(), info.Palavra);
    }
    Marcar(TxtFrase, true);
}

void Game8_Principal::PlayOnce(const engine::SoundClip& audio) {
    if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(audio);
}

// The clip is taken by value because the routine outlives the call that starts it: a copy lives in
// the coroutine across the waits, where a reference could dangle.
engine::Routine Game8_Principal::tocarSom(engine::SoundClip audio, bool acertou) {
    PlayOnce(audio);
    co_await engine::WaitClip(audio);
    if (!acertou) {
        // A wrong answer leaves Rodada alone, so the same question stays up for another try. On
        // the third error no gate is reopened.
        ++Erros;
        if (Erros >= kErros) {
            // Five right answers score 5, while seven are capped at 6.
            AcabouJogo(std::min(Acertos, 6));
        } else if (primeiroJogo) {
            bloqueiaClique = false;
        } else {
            podeArrastar = true;
        }
        co_return;
    }
    ++Acertos;
    ++Rodada;
    if (primeiroJogo) {
        if (Rodada == kRodadas) {
            // The counters are cleared before segundoJogo because it shows a sentence straight
            // away, and a Rodada of 8 would index past the end of SortRodada.
            Acertos = Erros = Rodada = 0;
            segundoJogo();
        } else {
            colocarImagem();
        }
        co_return;
    }
    PlayOnce(AudioAcerto);
    co_await engine::WaitClip(audio);
    // Erros is at most 2 here, as a third error has already ended the game, so the lowest score of
    // a finished game is 8.
    if (Rodada != kRodadas)
        colocaFrase();
    else
        AcabouJogo(PontosFinais(Erros));
}
