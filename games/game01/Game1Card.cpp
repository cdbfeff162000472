#include "games/game01/Game1Card.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/CardTurn.hpp"
#include "frame/Look.hpp"

namespace {
constexpr Look::ButtonColors kBack{Look::kSea, Look::kSeaDeep, Look::kWhite};
constexpr Look::ButtonColors kFace{Look::kWhite, {0.93f, 0.96f, 1.00f, 1}, Look::kInk};
constexpr Look::ButtonColors kRight{{0.72f, 0.95f, 0.70f, 1}, {0.45f, 0.84f, 0.50f, 1}, Look::kInk};
constexpr Look::ButtonColors kWrong{{1.00f, 0.62f, 0.62f, 1}, {0.93f, 0.36f, 0.40f, 1}, Look::kInk};

constexpr float kShakeDegrees = 9;
constexpr float kShakesPerSecond = 9;
constexpr float kPi = 3.14159265f;
}  // namespace

void Game1Card::ShowBack(const std::string& verso, float delay) {
    mark_ = Mark::None;
    EndShake();
    if (certo) certo->SetActive(false);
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

void Game1Card::MarkWrong() {
    mark_ = Mark::Wrong;
    shaking_ = 0;
    Paint();
}

void Game1Card::Paint() {
    auto* card = Object().GetComponent<engine::Picture>();
    if (!card) return;
    const Look::ButtonColors& colors = mark_ == Mark::Right ? kRight
                                       : mark_ == Mark::Wrong ? kWrong
                                       : face_                ? kFace
                                                              : kBack;
    card->color = colors.top;
    card->colorBottom = colors.bottom;
}

void Game1Card::Step(float dt) {
    if (shaking_ < 0) return;
    GetEngine().KeepStepping();
    shaking_ += dt;
    if (shaking_ >= kShakeSeconds) {
        mark_ = Mark::None;
        EndShake();
        Paint();
        return;
    }
    const float fading = 1 - shaking_ / kShakeSeconds;
    const float angle = kShakeDegrees * fading * std::sin(2 * kPi * kShakesPerSecond * shaking_);
    Object().transform.SetLocalEuler({0, 0, angle});
}

void Game1Card::OnDisable() {
    if (shaking_ >= 0 && mark_ == Mark::Wrong) mark_ = Mark::None;
    EndShake();
    Paint();
}

void Game1Card::EndShake() {
    shaking_ = -1;
    Object().transform.SetLocalEuler({0, 0, 0});
}
