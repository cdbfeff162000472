/*
 * Shows the state of the interview by watching the question's text: a text with the gap is an open
 * question, one without it is answered. Step notices text changes, while Soltou judges a dropped
 * box at once by the same test. Both colour through Marca, and NovaPergunta clears the marks.
 */
#include "games/game15/Game15Quadro.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "games/game15/Game15Rule.hpp"

namespace {
enum Mark { kNone, kRight, kWrong, kBox };

constexpr Look::ButtonColors kCardColors{Look::kWhite, {0.93f, 0.96f, 1.00f, 1}, Look::kInk};

bool Lacuna(const std::string& text) { return text.find(kGame15Lacuna) != std::string::npos; }
}  // namespace

// The mark is an int because the enum is private to this source file and the header cannot name
// it; kNone falls through to the resting colours.
void Game15Quadro::Marca(engine::Picture& picture, int mark) {
    const Look::ButtonColors& colors = mark == kRight   ? Look::kJudgedRight
                                       : mark == kWrong ? Look::kJudgedWrong
                                       : mark == kBox   ? Look::kSunny
                                                        : kCardColors;
    picture.color = colors.top;
    picture.colorBottom = colors.bottom;
}

void Game15Quadro::Soltou(engine::SceneObject& caixa) {
    if (!jogo || !jogo->TxtPergunta) return;
    auto* box = caixa.GetComponent<engine::Picture>();
    const bool certo = !Lacuna(jogo->TxtPergunta->text);
    if (box) Marca(*box, certo ? kRight : kWrong);
    if (selo) {
        selo->emoji = certo ? kCerto : kErrado;
        selo->Object().SetActive(true);
        Motion::Replay(selo->Object());
    }
    if (certo) return;
    // Takes a heart at once. With Erros at 1 this becomes 2, and when the controller's count
    // reaches 2 as well the maximum in Step stays 2, so no second heart goes.
    ++errados_;
    shake_.Start(caixa);
}

void Game15Quadro::NovaPergunta() {
    const auto& lista = jogo->Lista;
    // Step stores the new text in shown_ before calling, and it must equal a Pergunta exactly.
    // Without a match k is the list's size, and the bounds test then keeps the old picture.
    const auto found = std::find_if(lista.begin(), lista.end(), [this](const InfoGame15& q) { return q.Pergunta == shown_; });
    const auto k = static_cast<std::size_t>(found - lista.begin());
    if (figura && k < figuras.size()) {
        figura->emoji = figuras[k];
        Motion::Replay(figura->Object());
    }
    if (balao) {
        Marca(*balao, kNone);
        Motion::Replay(balao->Object());
    }
    if (selo) selo->Object().SetActive(false);
    for (const auto& caixa : jogo->BotoesResp) {
        if (!caixa) continue;
        if (auto* box = caixa->GetComponent<engine::Picture>()) Marca(*box, kBox);
        Motion::Replay(*caixa);
    }
    // Brings the early count back in line with the controller at each new question.
    errados_ = jogo->Erros;
}

void Game15Quadro::Step(float dt) {
    if (!jogo || !jogo->TxtPergunta) return;
    const std::string& text = jogo->TxtPergunta->text;
    if (text != shown_) {
        shown_ = text;
        if (Lacuna(text)) {
            NovaPergunta();
        } else if (balao) {
            Marca(*balao, kRight);
            Motion::Replay(balao->Object());
        }
    }
    const int left = Game15_Principal::kErros - std::max(jogo->Erros, errados_);
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        // Hearts are spent from the right: with 2 left, indexes 0 and 1 stay full.
        const bool gasta = static_cast<int>(k) >= left;
        if (vidas[k]->emoji != (gasta ? kVidaGasta : kVida)) {
            vidas[k]->emoji = gasta ? kVidaGasta : kVida;
            Motion::Replay(vidas[k]->Object());
        }
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
    }
    shake_.Step(dt, GetEngine());
}
