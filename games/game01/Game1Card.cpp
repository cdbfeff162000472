/*
 * Keeps apart which side is up (face_) and how the card was judged (mark_), and derives the card's
 * gradient from both in Paint. A change of side goes through the object's CardTurn, which calls
 * back into Show to swap the picture and repaint. A change of mark repaints at once, except in
 * ShowBack, which leaves it to the turn when there is one.
 */
#include "games/game01/Game1Card.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/CardTurn.hpp"
#include "frame/Look.hpp"

namespace {
constexpr Look::ButtonColors kBack{Look::kSea, Look::kSeaDeep, Look::kWhite};
constexpr Look::ButtonColors kFace{Look::kWhite, {0.93f, 0.96f, 1.00f, 1}, Look::kInk};
}  // namespace

void Game1Card::ShowBack(const std::string& verso, float delay) {
    mark_ = Mark::None;
    EndShake();
    if (certo) certo->SetActive(false);
    // The back is already up, as when a new round repeats the turn that ended the last one, so
    // only the cleared mark needs painting.
    if (!face_ && figura && figura->emoji == verso) {
        Paint();
        return;
    }
    Turn(verso, false, delay);
}

void Game1Card::ShowFace(const std::string& face, float delay) { Turn(face, true, delay); }

void Game1Card::Turn(const std::string& picture, bool face, float delay) {
    auto* turn = Object().GetComponent<CardTurn>();
    if (!turn) {
        Show(picture, face);
        return;
    }
    // The turn calls back later, when the card may be gone, hence a Ref that is tested and not a
    // bare this.
    const engine::Ref<Game1Card> self(this);
    turn->Turn(
        [self, picture, face] {
            if (self) self->Show(picture, face);
        },
        delay);
}

void Game1Card::Show(const std::string& picture, bool face) {
    if (figura) figura->emoji = picture;
    face_ = face;
    Paint();
}

void Game1Card::MarkRight() {
    mark_ = Mark::Right;
    Paint();
    if (!certo) return;
    certo->SetActive(true);
}

void Game1Card::MarkDue() {
    mark_ = Mark::Due;
    Paint();
}

void Game1Card::MarkWrong() {
    mark_ = Mark::Wrong;
    shake_.Start(Object());
    Paint();
}

void Game1Card::Paint() {
    auto* card = Object().GetComponent<engine::Picture>();
    if (!card) return;
    // A mark wins over the side; face_ only decides the colours of an unmarked card.
    const Look::ButtonColors& colors = mark_ == Mark::Right || mark_ == Mark::Due ? Look::kJudgedRight
                                       : mark_ == Mark::Wrong ? Look::kJudgedWrong
                                       : face_                ? kFace
                                                              : kBack;
    card->color = colors.top;
    card->colorBottom = colors.bottom;
}

void Game1Card::Step(float dt) {
    if (!shake_.Shaking()) return;
    shake_.Step(dt, GetEngine());
    if (shake_.Shaking()) return;
    mark_ = Mark::None;
    Paint();
}

void Game1Card::OnDisable() {
    // EndShake stops the shake before Step can see it run out, so the red is taken off here. The
    // test has to come first, and Right and Due marks stay.
    if (shake_.Shaking() && mark_ == Mark::Wrong) mark_ = Mark::None;
    EndShake();
    Paint();
}

void Game1Card::EndShake() {
    shake_.Stop();
    // A shake can be stopped in mid-swing, so the card is set straight again.
    Object().transform.SetLocalEuler({0, 0, 0});
}
