/*
 * Runs the word-tile game as a chain of steps over shared counters. instanciaBotoes lays out a
 * question, Coloca and Undo keep the text, palavras, btArrastado and contEncaixe in step, and
 * CliqueCheck compares the text with the sentence. The verdict then passes through tocarSom,
 * animacao and verifica, which lays out another set of tiles or ends the game. tocarSom updates
 * Erros, Acertos and Rodada before verifica reads them.
 */
#include "games/game11/Game11_Principal.hpp"

#include <algorithm>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "frame/Motion.hpp"
#include "frame/Randomizar.hpp"
#include "games/game11/Game11Grade.hpp"
#include "games/game11/Game11Linha.hpp"

namespace {
constexpr int kRodadas = 8;
constexpr int kErrosFinais = 3;
constexpr int kPontosDeQuemPerde = 6;
constexpr float kQuadro = 0.1f;
constexpr const char* kPonto = ".";

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}
}  // namespace

void Game11_Principal::OnCreate() {
    // Lista must be filled before this runs, since its size is read here. All questions are
    // shuffled but a game asks kRodadas of them: with ten in Lista, two stay unasked.
    SortRodada = Randomizar::Sequence(static_cast<int>(Lista.size()));
    Randomizar::randomizaNumero(SortRodada);
}

const InfoGame11& Game11_Principal::Atual() const {
    return Lista[static_cast<std::size_t>(SortRodada[static_cast<std::size_t>(Rodada)])];
}

void Game11_Principal::Inicio() {
    if (CanvasInicio) CanvasInicio->SetActive(false);
    instanciaBotoes();
}

// Does not reset contEncaixe: tocarSom zeroes it before the chain comes back here, and a new
// caller must do the same or BtnCheck would go live at the wrong tile.
void Game11_Principal::instanciaBotoes() {
    const InfoGame11& info = Atual();
    const int n = static_cast<int>(info.Letras.size());
    palavras.clear();
    btArrastado.clear();
    SetInteractable(BtnUndo, false);

    // SortNum maps a tile's position to its word: with Letras "The", "cat", "." and SortNum 2, 0,
    // 1 the tiles read ".", "The", "cat".
    SortNum = Randomizar::Sequence(n);
    Randomizar::randomizaNumero(SortNum);

    engine::SceneObject* caixa = Find("BoxBotoes");
    if (auto* grade = caixa ? caixa->GetComponent<Game11Grade>() : nullptr) grade->ativo = true;
    MostraMacacos(ImgParado, false);
    if (Linha) Linha->Limpa();

    if (TxtResp) TxtResp->text.clear();
    SetInteractable(BtnCheck, false);

    // Sized before the loop, so that without a prefab or a box the entries stay empty; Limpar
    // tests each one for that.
    botoes.assign(static_cast<std::size_t>(n), {});
    for (int i = 0; i < n && PrefabBotao && caixa; ++i) {
        engine::SceneObject& botao = GetEngine().Instantiate(*PrefabBotao, caixa);
        botao.SetActive(true);
        botao.name = std::to_string(i);
        if (auto* label = botao.GetComponentInChildren<engine::TextLabel>())
            label->text = info.Letras[static_cast<std::size_t>(SortNum[static_cast<std::size_t>(i)])];
        botao.transform.localScale = {1, 1, 1};
        botoes[static_cast<std::size_t>(i)] = &botao;
    }
    StartRoutine(tocarRepeteSom());
    StartRoutine(tempo());
}

engine::Routine Game11_Principal::tocarRepeteSom() {
    if (EventSyst) EventSyst->SetActive(false);
    podeClicar = false;
    // Copied, so the clip waited for is the one that was started, whatever Atual() gives after the
    // wait.
    const engine::SoundClip pergunta = Atual().AudioPergunta;
    Toca(pergunta);
    co_await engine::WaitClip(pergunta);
    podeClicar = true;
    if (EventSyst) EventSyst->SetActive(true);
}

engine::Routine Game11_Principal::tempo() {
    co_await engine::Wait{1};
    if (engine::SceneObject* caixa = Find("BoxBotoes"))
        if (auto* grade = caixa->GetComponent<Game11Grade>()) grade->ativo = false;
}

void Game11_Principal::VerificaColisao() {
    if (ColisorAndObjeto[1]) Coloca(*ColisorAndObjeto[1]);
}

// palavras stores exactly what was appended, space included, so that Undo can cut it off again.
// "The", "cat", "." gives the text "The cat." and the pieces "The", " cat", ".".
void Game11_Principal::Coloca(engine::SceneObject& tile) {
    const engine::Ref<engine::SceneObject> botao(&tile);
    const auto* label = botao->GetComponentInChildren<engine::TextLabel>();
    if (!label || !TxtResp) return;
    const std::string& t = label->text;
    if (TxtResp->text.empty()) {
        TxtResp->text = t;
        palavras.push_back(t);
        SetInteractable(BtnUndo, true);
    } else if (t == kPonto) {
        TxtResp->text += t;
        palavras.push_back(t);
    } else {
        TxtResp->text += " " + t;
        palavras.push_back(" " + t);
    }
    btArrastado.push_back(botao);
    ++contEncaixe;
    botao->SetActive(false);
    SetInteractable(BtnCheck, contEncaixe == static_cast<int>(Atual().Letras.size()));
}

void Game11_Principal::Undo() {
    if (contEncaixe == 0 || palavras.empty() || btArrastado.empty() || !TxtResp) return;
    if (contEncaixe == 1) {
        TxtResp->text.clear();
        SetInteractable(BtnUndo, false);
    } else {
        // Cuts by the byte length of the last piece, so accented letters go whole: "The cat."
        // loses 1 byte, then 4. The min keeps the subtraction from wrapping below zero.
        TxtResp->text.erase(TxtResp->text.size() - std::min(TxtResp->text.size(), palavras.back().size()));
    }
    palavras.pop_back();
    --contEncaixe;
    if (btArrastado.back()) btArrastado.back()->SetActive(true);
    btArrastado.pop_back();
    SetInteractable(BtnCheck, false);
}

void Game11_Principal::Limpar() {
    if (!podeClicar) return;
    for (const auto& botao : botoes)
        if (botao) botao->SetActive(true);
    contEncaixe = 0;
    palavras.clear();
    btArrastado.clear();
    SetInteractable(BtnUndo, false);
    SetInteractable(BtnCheck, false);
    if (TxtResp) TxtResp->text.clear();
}

void Game11_Principal::RepeteSom() {
    if (podeClicar) StartRoutine(tocarRepeteSom());
}

void Game11_Principal::CliqueCheck() {
    // Both buttons go dead before the verdict starts, so a second press cannot judge the same line
    // twice.
    SetInteractable(BtnUndo, false);
    SetInteractable(BtnCheck, false);
    const InfoGame11& info = Atual();
    if (TxtResp && TxtResp->text == info.FraseCompleta)
        StartRoutine(tocarSom(info.AudioResposta, true));
    else
        StartRoutine(tocarSom(AudioErro, false));
}

engine::Routine Game11_Principal::tocarSom(engine::SoundClip audio, bool acertou) {
    // Stays false through the verdict and the animation; tocarRepeteSom sets it again once the
    // next question has been said.
    podeClicar = false;
    if (Linha) Linha->Mostra(acertou);
    Toca(audio);
    co_await engine::WaitClip(audio);
    if (!acertou) {
        // Rodada is left alone here, which is why the same question returns.
        ++Erros;
        contEncaixe = 0;
        if (TxtResp) TxtResp->text.clear();
        // The placed tiles of the failed attempt go too: the retry lays out a fresh set, and no old
        // tile keeps a new tile's name.
        DestroiBotoes();
        cont = 0;
        StartRoutine(animacao("Triste"));
        co_return;
    }
    ++Acertos;
    Toca(AudioAcerto);
    co_await engine::WaitClip(audio);
    ++Rodada;
    DestroiBotoes();
    contEncaixe = 0;
    if (TxtResp) TxtResp->text.clear();
    cont = 0;
    StartRoutine(animacao("Alegre"));
}

// Expects cont to be 0 on entry, as tocarSom leaves it. Each frame is shown after its wait, so
// five frames take 0.5 s and verifica follows the last one at once. With no frames it goes
// straight to verifica, or the game would stop here.
engine::Routine Game11_Principal::animacao(std::string estado) {
    const bool alegre = estado == "Alegre";
    const std::size_t qual = alegre ? 0 : 1;
    if (qual >= ListaAnimMacaco.size() || ListaAnimMacaco[qual].ListaImg.empty()) {
        verifica();
        co_return;
    }
    const std::vector<std::string> quadros = ListaAnimMacaco[qual].ListaImg;
    for (;;) {
        co_await engine::Wait{kQuadro};
        MostraMacacos(quadros[static_cast<std::size_t>(cont)], alegre);
        ++cont;
        if (cont >= static_cast<int>(quadros.size())) break;
    }
    verifica();
}

// The error test comes first, so a third error ends the game whatever Rodada is. Seven right and
// three wrong score min(7, 6) = 6; eight right and two wrong score 10 - 2 = 8.
void Game11_Principal::verifica() {
    if (Erros == kErrosFinais)
        AcabouJogo(std::min(Acertos, kPontosDeQuemPerde));
    else if (Rodada <= kRodadas - 1)
        instanciaBotoes();
    else
        AcabouJogo(10 - Erros);
}

void Game11_Principal::Toca(const engine::SoundClip& clip) {
    if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(clip);
}

void Game11_Principal::DestroiBotoes() {
    if (engine::SceneObject* caixa = Find("BoxBotoes"))
        for (const auto& botao : caixa->Children()) botao->Destroy();
}

void Game11_Principal::MostraMacacos(const std::string& imagem, bool pula) {
    engine::SceneObject* caixa = Find("BoxMacaco");
    if (!caixa) return;
    for (const auto& macaco : caixa->Children()) {
        if (auto* picture = macaco->GetComponent<engine::Picture>()) picture->emoji = imagem;
        // An emoji has no pixel size of its own: a happy frame makes the monkey hop instead.
        if (pula) Motion::Replay(*macaco);
    }
}
