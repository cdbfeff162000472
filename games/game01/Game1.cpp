#include "games/game01/Game1.hpp"

#include <cmath>

#include "engine/ui/Button.hpp"
#include "frame/Randomizar.hpp"
#include "games/game01/Game1Card.hpp"
#include "state/Estaticos3D.hpp"

namespace {
/// The cards turn one after another, this far apart.
constexpr float kTurnStagger = 0.025f;
/// The board starts turning this long before its new side is needed: the last card's turn reaches its
/// half (where the side changes) after 13 staggers and half a turn of 0.3 s, 0.475 s. So every face shows
/// when presses start to count, and every card shows its back before the next round's shuffle moves it.
constexpr float kTurnLead = 0.5f;

Game1Card* CardView(const engine::Ref<engine::SceneObject>& card) {
    return card ? card->GetComponent<Game1Card>() : nullptr;
}

/// The text label of a card or of a word chip.
engine::TextLabel* Etiqueta(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponentInChildren<engine::TextLabel>() : nullptr;
}
}  // namespace

void Game1::OnCreate() {
    if (CanvasStart) CanvasStart->SetActive(true);
    if (CanvasGame) CanvasGame->SetActive(false);
    for (std::size_t i = 0; i < Cards.size() && i < palavras.size(); ++i) {
        if (auto* label = Etiqueta(Cards[i])) {
            label->enabled = false;
            label->text = palavras[i];
        }
    }
}

void Game1::BTNstart() {
    if (CanvasStart) CanvasStart->SetActive(false);
    if (CanvasGame) CanvasGame->SetActive(true);
    StartRoutine(IniciaRodada());
}

engine::Routine Game1::IniciaRodada() {
    const std::size_t r = static_cast<std::size_t>(rodada);
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        if (!Cards[i]) continue;
        if (auto* button = Cards[i]->GetComponent<engine::Button>()) button->interactable = true;
    }
    TurnBoard(false);  // the backs already show (the last judgement turned them): this clears the marks
    for (const auto& label : textosPainel)
        if (label) label->SetActive(true);
    Randomizar::randomizaGO(Cards);
    co_await engine::Wait{1};

    const Cartas& info = infos[r];
    for (std::size_t i = 0; i < info.audioRodada.size(); ++i) {
        if (orelha) orelha->PlayOneShot(info.audioRodada[i]);
        if (i < textosPainel.size())
            if (auto* label = Etiqueta(textosPainel[i])) label->text = info.palavra[i];
        co_await engine::Wait{1.5};
    }
    co_await engine::Wait{1 - kTurnLead};
    TurnBoard(true);
    co_await engine::Wait{kTurnLead};

    podeClicar = true;
    for (const auto& label : textosPainel)
        if (label) label->SetActive(false);
}

void Game1::TurnBoard(bool faces) {
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        auto* card = CardView(Cards[i]);
        if (!card) continue;
        const float delay = kTurnStagger * static_cast<float>(i);
        if (faces && i < figuras.size())
            card->ShowFace(figuras[i], delay);
        else if (!faces)
            card->ShowBack(verso, delay);
    }
}

void Game1::chamaClicaChecaCard(engine::SceneObject& botao) {
    if (podeClicar) StartRoutine(ClicaChecaCard(&botao));
}

engine::Routine Game1::ClicaChecaCard(engine::Ref<engine::SceneObject> botao) {
    podeClicar = false;
    const Cartas& info = infos[static_cast<std::size_t>(rodada)];
    const std::size_t esperada = static_cast<std::size_t>(contaClick);
    const engine::TextLabel* label = Etiqueta(botao);

    if (label && label->text == info.palavra[esperada]) {
        if (auto* button = botao->GetComponent<engine::Button>()) button->interactable = false;
        if (auto* card = CardView(botao)) card->MarkRight();
        if (orelha && !CertoErradoAudios.empty()) orelha->PlayOneShot(CertoErradoAudios[0]);
        if (orelha) orelha->PlayOneShot(info.audioRodada[esperada]);
        if (esperada + 1 < info.palavra.size()) {
            co_await engine::Wait{1.5};
        } else {
            co_await engine::Wait{1.5 - kTurnLead};
            TurnBoard(false);
            co_await engine::Wait{kTurnLead};
        }
        ++contaClick;
        if (static_cast<std::size_t>(contaClick) < info.palavra.size()) {
            podeClicar = true;
            co_return;
        }
        ++acertos;
        if (rodada >= kRodadas - 1) {
            FinalizaJogo();
            co_return;
        }
    } else {
        contaClick = 0;
        ++erros;
        if (auto* card = CardView(botao)) card->MarkWrong();
        // The card that was due lights up until the board turns, so the child sees which it was.
        for (const auto& card : Cards)
            if (const auto* word = Etiqueta(card); word && word->text == info.palavra[esperada])
                if (auto* due = CardView(card)) due->MarkDue();
        if (orelha && CertoErradoAudios.size() > 1) orelha->PlayOneShot(CertoErradoAudios[1]);
        co_await engine::Wait{1 - kTurnLead};
        TurnBoard(false);
        co_await engine::Wait{kTurnLead};
        if (erros >= kVidas || rodada >= kRodadas - 1) {
            FinalizaJogo();
            co_return;
        }
    }
    ProximaRodada();
}

void Game1::ProximaRodada() {
    for (const auto& label : textosPainel) {
        if (!label) continue;
        label->SetActive(false);
        if (auto* text = Etiqueta(label)) text->text.clear();
    }
    contaClick = 0;
    ++rodada;
    StartRoutine(IniciaRodada());
}

void Game1::FinalizaJogo() { Estaticos3D::FinalizaDidatico(Pontos(acertos)); }

int Game1::Pontos(int acertos) {
    // The program never leaves the default rounding mode, in which halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(acertos * 10.0 / kRodadas));
}
