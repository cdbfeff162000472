/*
 * Runs three timed motions, the card's flight, the hops and the head shake, each on its own clock
 * that is negative while idle. Come and Errado first call Calma, which puts everything back to
 * rest, then set their clocks to 0 and ask the engine to keep stepping. Step advances the running
 * clocks and sets each back to -1 at its end.
 */
#include "games/game09/Game9Papagaio.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.hpp"

namespace {
constexpr float kPulo = 50;         // canvas units, each hop
constexpr float kSacode = 14;       // degrees either way
constexpr float kSacodesPorSegundo = 5;
constexpr float kMenor = 0.15f;     // the card's size as it reaches the beak

float EaseInOut(float t) { return t * t * (3 - 2 * t); }
}  // namespace

void Game9Papagaio::Balao(const std::string& palavra, bool errado) {
    if (texto) texto->text = palavra;
    if (cruz) cruz->SetActive(errado);
    if (balao) balao->SetActive(true);
}

void Game9Papagaio::Come(const engine::Ref<engine::SceneObject>& carta, const std::string& palavra) {
    Calma();
    carta_ = carta;
    if (carta_) de_ = carta_->LocalPosition();
    voo_ = 0;
    alegre_ = 0;
    Balao(palavra, false);
    GetEngine().KeepStepping();
}

void Game9Papagaio::Errado() {
    Calma();
    triste_ = 0;
    Balao("", true);
    GetEngine().KeepStepping();
}

void Game9Papagaio::Calma() {
    // The next round reuses this card, which a finished flight left at scale zero, so its size
    // must come back before the reference is dropped.
    if (carta_) {
        carta_->transform.localScale = {1, 1, 1};
        carta_ = {};
    }
    voo_ = alegre_ = triste_ = -1;
    if (figura) {
        if (figura->rect) figura->rect->anchoredPosition = {0, 0};
        figura->transform.SetLocalEuler({0, 0, 0});
    }
    if (balao) balao->SetActive(false);
}

void Game9Papagaio::Step(float dt) {
    if (voo_ < 0 && alegre_ < 0 && triste_ < 0) return;
    GetEngine().KeepStepping();
    if (voo_ >= 0 && carta_) {
        voo_ = std::min(voo_ + dt, kVoo);
        const float t = EaseInOut(voo_ / kVoo);
        // Only x and y move; the depth stays at de_.z. Halfway through, t is 0.5 and the size is
        // 0.575, midway between 1 and 0.15.
        carta_->SetLocalPosition({glm::mix(glm::vec2(de_), boca, t), de_.z});
        const float size = glm::mix(1.0f, kMenor, t);
        carta_->transform.localScale = voo_ < kVoo ? glm::vec3(size, size, 1) : glm::vec3(0, 0, 1);
        if (voo_ >= kVoo) voo_ = -1;
    }
    if (alegre_ >= 0 && figura && figura->rect) {
        alegre_ += dt;
        // The absolute value turns one full sine wave into two hops: the peaks come at 0.15 and
        // 0.45 seconds, both 50 units high.
        const float hop = alegre_ < kReacao ? std::abs(std::sin(alegre_ / kReacao * 2 * glm::pi<float>())) : 0;
        figura->rect->anchoredPosition = {0, kPulo * hop};
        if (alegre_ >= kReacao) alegre_ = -1;
    }
    if (triste_ >= 0 && figura) {
        triste_ += dt;
        // The swing dies away: at 0.3 seconds fade is 0.5, so the head turns at most 7 degrees.
        const float fade = std::max(0.0f, 1 - triste_ / kReacao);
        figura->transform.SetLocalEuler({0, 0, kSacode * fade * std::sin(triste_ * kSacodesPorSegundo * 2 * glm::pi<float>())});
        if (triste_ >= kReacao) triste_ = -1;
    }
}
