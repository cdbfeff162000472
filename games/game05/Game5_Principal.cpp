/*
 * Runs the round from the start button to the final points. A picture press opens a question, an
 * answer press is judged at once, and a routine then plays the sounds, closes the panel and checks
 * for the end. podeClicar is the lock between these steps: the judged press takes it and the
 * routine gives it back, unless the game is over.
 */
#include "games/game05/Game5_Principal.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "frame/Randomizar.hpp"
#include "games/game05/Game5Rule.hpp"

void Game5_Principal::OnCreate() {
    // Lista must be filled before this runs, since its size fixes how many buttons are laid out.
    SortNum = Randomizar::Sequence(static_cast<int>(Lista.size()));
    Randomizar::randomizaNumero(SortNum);
}

void Game5_Principal::Inicio() {
    if (CanvasInicio) CanvasInicio->SetActive(false);
    instanciaBtn();
}

void Game5_Principal::instanciaBtn() {
    if (!PrefabBtn) return;
    const engine::Ref<Game5_Principal> self(this);
    // i is the place on the shelves and SortNum[i] the record, so the shuffle decides which
    // pictures land on the first shelf.
    for (std::size_t i = 0; i < SortNum.size(); ++i) {
        const InfoGame5& r = Lista[static_cast<std::size_t>(SortNum[i])];
        engine::SceneObject* caixa = Find(static_cast<int>(i) < kPrimeiraPrateleira ? "BoxBotoes2" : "BoxBotoes");
        if (!caixa) continue;
        engine::SceneObject& botao = GetEngine().Instantiate(*PrefabBtn, caixa);
        if (engine::SceneObject* figura = botao.FindChild("Figura"))
            if (auto* picture = figura->GetComponent<engine::Picture>()) picture->emoji = r.Img;
        botao.name = std::to_string(r.ID);
        if (auto* button = botao.GetComponent<engine::Button>()) {
            button->onClick.Add([self](engine::SceneObject& owner) {
                int num = -1;
                const std::string& name = owner.name;
                // The name carries the record's ID. If it is not a number, num stays -1 and
                // aparecePergunta ignores the press.
                std::from_chars(name.data(), name.data() + name.size(), num);
                if (self) self->aparecePergunta(num, owner);
            });
        }
        botao.transform.localScale = {1, 1, 1};
    }
}

void Game5_Principal::aparecePergunta(int num, engine::SceneObject& botao) {
    if (acabou_ || num < 0 || num >= static_cast<int>(Lista.size())) return;
    idClicado = num;
    guardaBtn = &botao;
    if (CanvasPergunta) CanvasPergunta->SetActive(true);
    const InfoGame5& q = Lista[static_cast<std::size_t>(num)];
    if (TxtPergunta) TxtPergunta->text = q.Pergunta;
    std::vector<int> ordem = Randomizar::Sequence(3);
    Randomizar::randomizaNumero(ordem);
    // Answer i goes to button ordem[i]: with ordem = {2, 0, 1} the right answer, element 0, stands
    // on the third button.
    for (std::size_t i = 0; i < q.Respostas.size(); ++i)
        if (const auto& label = TxtBotoesResp[static_cast<std::size_t>(ordem[i])]) label->text = q.Respostas[i];
}

void Game5_Principal::TestarAcerto(engine::SceneObject& botao) {
    if (!podeClicar) return;
    // Taken before any sound starts, so a second press during the feedback cannot count.
    podeClicar = false;
    const InfoGame5& q = Lista[static_cast<std::size_t>(idClicado)];
    const auto* label = botao.GetComponentInChildren<engine::TextLabel>();
    if (!label || label->text != q.Respostas[0]) {
        StartRoutine(tocarSom(AudioErro, false));
        Erros += 1;
        return;
    }
    if (TxtPergunta) {
        std::string& text = TxtPergunta->text;
        const std::string lacuna = kGame5Lacuna;
        // Continues behind the inserted answer, so the replacement is not searched again: a gap at
        // 3 filled with a 5-letter answer resumes at 8.
        for (auto at = text.find(lacuna); at != std::string::npos; at = text.find(lacuna, at + q.Respostas[0].size()))
            text.replace(at, lacuna.size(), q.Respostas[0]);
    }
    if (idClicado != kSemCaminho && q.Caminho) q.Caminho->SetActive(true);
    if (q.ObjPeixe) q.ObjPeixe->SetActive(true);
    Acertos += 1;
    if (guardaBtn)
        if (auto* button = guardaBtn->GetComponent<engine::Button>()) button->interactable = false;
    StartRoutine(tocarSom(q.Audio, true));
}

void Game5_Principal::Toca(const engine::SoundClip& clip) {
    if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(clip);
}

engine::Routine Game5_Principal::tocarSom(engine::SoundClip audio, bool acertou) {
    Toca(audio);
    co_await engine::WaitClip(audio);
    if (acertou) {
        Toca(AudioAcerto);
        co_await engine::WaitClip(audio);
        if (CanvasPergunta) CanvasPergunta->SetActive(false);
        Rodada += 1;
    } else {
        co_await engine::Wait{0.5};
        if (CanvasPergunta) CanvasPergunta->SetActive(false);
    }
    // Released before verifica, which takes it again if the game has ended.
    podeClicar = true;
    verifica();
}

void Game5_Principal::verifica() {
    // Stays -1 while the game goes on. Three wrong answers with 7 right ones give 6; eight right
    // ones with 2 wrong give 8.
    int pontos = -1;
    if (Erros == kErros)
        pontos = std::min(Acertos, 6);
    else if (Rodada == kRodadas)
        pontos = 10 - Erros;
    if (pontos < 0) return;
    acabou_ = true;
    podeClicar = false;
    AcabouJogo(pontos);
}
