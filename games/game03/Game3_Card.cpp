/*
 * Runs one memory card: a click enters it in Game3_Principal as the first or second choice, and
 * routines turn it over. The state lado_ says what is shown, and Paint takes the colours from it.
 * Found is final: Show and MarcaErro then return at once, so a turn still running cannot cover the
 * piece again.
 */
#include "games/game03/Game3_Card.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/CardTurn.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "games/game03/Game3_Principal.hpp"

namespace {
constexpr Look::ButtonColors kBack{Look::kSea, Look::kSeaDeep, Look::kWhite};
constexpr Look::ButtonColors kFace{Look::kWhite, {0.93f, 0.96f, 1.00f, 1}, Look::kInk};
constexpr Look::ButtonColors kWrong{{1.00f, 0.62f, 0.62f, 1}, {0.93f, 0.36f, 0.40f, 1}, Look::kInk};
constexpr Look::ButtonColors kFound{{0.80f, 0.97f, 0.74f, 1}, {0.52f, 0.86f, 0.55f, 1}, Look::kInk};
}  // namespace

void Game3_Card::CliqueCard() {
    auto* jogo = GetEngine().FindComponent<Game3_Principal>();
    if (!jogo || !jogo->PodeClicar || !LiberaClique) return;
    if (!jogo->ObjCard[0]) {
        jogo->ObjCard[0] = &Object();
        // Without this, a second click on the same card would make it its own partner.
        LiberaClique = false;
    } else {
        jogo->ObjCard[1] = &Object();
        jogo->StartRoutine(jogo->TempoVerificaAcerto());
    }
    StartRoutine(ViraCarta(false));
}

engine::Routine Game3_Card::ViraCarta(bool cardCostas) {
    if (auto* turn = Object().GetComponent<CardTurn>()) {
        // The callback can come after the card is destroyed; the Ref is then empty and nothing is
        // shown.
        const engine::Ref<Game3_Card> self(this);
        turn->Turn([self, cardCostas] {
            if (self) self->Show(cardCostas);
        });
    }
    co_await engine::Wait{kViraSegundos};
    // Settles the side even when there is no CardTurn to call back.
    Show(cardCostas);
}

engine::Routine Game3_Card::TempoViraCarta() {
    if (texto) texto->text = StrFrase;
    co_await engine::Wait{5};
    // Both routines start together after the 5 s of reading, so clicks open at 5 + 2 = 7 s.
    StartRoutine(ViraCarta(true));
    StartRoutine(cliqueLiberado());
}

engine::Routine Game3_Card::cliqueLiberado() {
    co_await engine::Wait{2};
    LiberaClique = true;
}

void Game3_Card::Show(bool cardCostas) {
    if (lado_ == Lado::Found) return;
    if (figura && ImgCards.size() > 1) Figura(ImgCards[cardCostas ? 0 : 1]);
    if (texto) texto->text = cardCostas ? "" : StrFrase;
    // A wrong card turned to its back stays Wrong, and keeps that colour, until MarcaErro(false).
    if (!(cardCostas && lado_ == Lado::Wrong)) lado_ = cardCostas ? Lado::Back : Lado::Face;
    Paint();
}

void Game3_Card::MostraPeca(const std::string& imgPeca) {
    Figura(imgPeca);
    if (texto) texto->text.clear();
    LiberaClique = false;
    lado_ = Lado::Found;
    Paint();
    if (figura) Motion::Replay(figura->Object());
}

void Game3_Card::MarcaErro(bool errou) {
    if (lado_ == Lado::Found) return;
    if (errou)
        lado_ = Lado::Wrong;
    else if (lado_ == Lado::Wrong)
        lado_ = Lado::Back;
    Paint();
}

void Game3_Card::Figura(const std::string& emoji) {
    if (!figura) return;
    figura->emoji = emoji;
    // An empty picture would draw its plain shape over the text.
    figura->enabled = !emoji.empty();
}

void Game3_Card::Paint() {
    auto* card = Object().GetComponent<engine::Picture>();
    if (!card) return;
    const Look::ButtonColors& colors = lado_ == Lado::Found ? kFound
                                       : lado_ == Lado::Wrong ? kWrong
                                       : lado_ == Lado::Face  ? kFace
                                                              : kBack;
    card->color = colors.top;
    card->colorBottom = colors.bottom;
}
