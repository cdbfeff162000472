/*
 * Walks the avatar along the corridor areas it overlaps. The trigger callbacks keep the list
 * corredores_, and buttons, keys and borders write the wanted direction to NumAcao. Each physics
 * step looks for a corridor that serves NumAcao, falls back to the way last walked in rumo_, and
 * moves one step along the result. Avatar and corridors are compared by local position, so they
 * must share a parent.
 */
#include "games/game07/Game7_MovePlayer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.hpp"
#include "games/game07/Game7_Principal.hpp"

namespace {

constexpr const char* kHorizontal = "ColisoresIdaVolta";
constexpr const char* kVertical = "ColisoresSobeDesce";
/// Closer than this to a line counts as on it.
constexpr float kPerto = 0.01f;

bool Vertical(int direction) { return direction == 3 || direction == 4; }
/// +1 for right and up, -1 for left and down.
float Sentido(int direction) { return direction == 1 || direction == 3 ? 1.0f : -1.0f; }

bool IsCorridor(const engine::SceneObject& object) { return object.name == kHorizontal || object.name == kVertical; }

}  // namespace

// Searches again as long as the reference is empty, and can return null, so callers check the
// result.
Game7_Principal* Game7_MovePlayer::Jogo() {
    if (!jogo_) jogo_ = GetEngine().FindComponent<Game7_Principal>();
    return jogo_.get();
}

void Game7_MovePlayer::AcaoPersonagem(int id) {
    static constexpr const char* kBordas[] = {"LimiteCenarioDireita", "LimiteCenarioEsquerda", "LimiteCenarioCima",
                                              "LimiteCenarioBaixo"};
    if (id < 1 || id > 4) return;
    // A border that isn't found restricts nothing, and the direction is accepted.
    if (const engine::SceneObject* borda = Find(kBordas[id - 1])) {
        const glm::ivec2 screen = GetEngine().screenSize;
        const glm::vec3 gap = borda->WorldPosition() - Object().WorldPosition();
        const float along = Vertical(id) ? gap.y : gap.x;
        const float room = kPertoDaBorda * static_cast<float>(Vertical(id) ? screen.y : screen.x);
        // Multiplying by the sign makes the distance positive when the border lies ahead. On a
        // screen 1000 wide the limit is 55, so a right border 50 away refuses direction 1; a
        // border already passed gives a negative value and refuses too.
        if (along * Sentido(id) <= room) return;
    }
    NumAcao = id;
}

// Returns an empty Passo when no corridor leads on, which PhysicsStep reads as "can't go that
// way".
Game7_MovePlayer::Passo Game7_MovePlayer::Corredor(int direction) const {
    Passo best;
    if (direction < 1 || direction > 4) return best;
    const bool vertical = Vertical(direction);
    const glm::vec3 at = Object().LocalPosition();
    const float along = vertical ? at.y : at.x;
    const float across = vertical ? at.x : at.y;
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& ref : corredores_) {
        engine::SceneObject* corredor = ref.get();
        if (!corredor || corredor->name != (vertical ? kVertical : kHorizontal)) continue;
        const glm::vec3 centre = corredor->LocalPosition();
        const glm::vec2 size = corredor->RectSize();
        const float length = vertical ? size.y : size.x;
        const float width = vertical ? size.x : size.y;
        // The walkable line runs from the first cell's middle to the last's.
        const float end = (vertical ? centre.y : centre.x) + Sentido(direction) * (length - width) / 2;
        // A horizontal corridor of 440 by 88 ends 176 from its centre. An avatar standing there
        // has nothing left to walk, so the corridor is skipped, and this is what stops it at the
        // end.
        if ((end - along) * Sentido(direction) <= kPerto) continue;
        const float desvio = (vertical ? centre.x : centre.y) - across;
        // Of two corridors equally far off, the one earlier in the list stays chosen.
        if (std::abs(desvio) >= nearest) continue;
        nearest = std::abs(desvio);
        best = {corredor, desvio};
    }
    return best;
}

void Game7_MovePlayer::PhysicsStep(float) {
    Game7_Principal* jogo = Jogo();
    // A freeze leaves NumAcao and rumo_ untouched, so the walk resumes the way it was going.
    if (!jogo || jogo->PararMovimentacao) return;
    int direction = NumAcao;
    Passo passo = Corredor(direction);
    // An early turn lands here: NumAcao stays set and is tried first again on the next step, while
    // the avatar carries on along rumo_.
    if (!passo.corredor && rumo_ != NumAcao) {
        direction = rumo_;
        passo = Corredor(direction);
    }
    if (!passo.corredor) {
        rumo_ = 0;
        return;
    }
    rumo_ = direction;
    Walk(direction, passo);
    GetEngine().KeepStepping();
}

void Game7_MovePlayer::Walk(int direction, const Passo& passo) {
    engine::SceneObject& self = Object();
    self.transform.SetLocalEuler({0, direction == 2 ? 180.0f : 0.0f, 0});
    const bool vertical = Vertical(direction);
    glm::vec3 at = self.LocalPosition();
    // These are references into `at`, so changing them changes the position stored at the end.
    float& along = vertical ? at.y : at.x;
    float& across = vertical ? at.x : at.y;
    if (std::abs(passo.desvio) > kPerto) {
        // Slides sideways without advancing: 20 off the line at Velocidade 8 takes steps of 8, 8
        // and 4, and the step after that moves forward. Velocidade must not be negative, because
        // std::clamp needs its lower bound first.
        across += std::clamp(passo.desvio, -Velocidade, Velocidade);
    } else {
        const glm::vec3 centre = passo.corredor->LocalPosition();
        const glm::vec2 size = passo.corredor->RectSize();
        const float half = ((vertical ? size.y : size.x) - (vertical ? size.x : size.y)) / 2;
        const float middle = vertical ? centre.y : centre.x;
        // Snaps away the remainder of up to kPerto, so small offsets don't build up.
        across = vertical ? centre.x : centre.y;
        // The clamp keeps the last step from overshooting the end cell's middle, whatever the
        // distance left.
        along = std::clamp(along + Sentido(direction) * Velocidade, middle - half, middle + half);
    }
    self.SetLocalPosition(at);
}

void Game7_MovePlayer::OnTriggerEnter(engine::SceneObject& other) {
    if (IsCorridor(other)) {
        OnTriggerStay(other);
        return;
    }
    Game7_Principal* jogo = Jogo();
    // Touching a border turns the avatar back. NumAcao is written directly because the distance
    // check in AcaoPersonagem plays no part here, and it works even without a controller.
    if (other.name == "LimiteCenarioCima") NumAcao = 4;
    if (other.name == "LimiteCenarioBaixo") NumAcao = 3;
    if (other.name == "LimiteCenarioDireita") NumAcao = 2;
    if (other.name == "LimiteCenarioEsquerda") NumAcao = 1;
    if (!jogo) return;
    if (other.name == "Presente") {
        // Tempo changes before the call because the controller redraws the clock from it; the
        // ghost branch below keeps the same order.
        jogo->Tempo += kPresente;
        jogo->ColidiuPresente();
        other.Destroy();  // outside a step it goes at once: nothing may read it after this
        return;
    }
    if (other.name == "Bau") jogo->ColidiuBau(other);
    if (other.tag == "Fantasma") {
        jogo->Tempo -= kFantasma;
        jogo->ColidiuFantasma();
    }
}

void Game7_MovePlayer::OnTriggerStay(engine::SceneObject& other) {
    if (!IsCorridor(other)) return;
    const auto known = std::find_if(corredores_.begin(), corredores_.end(), [&](const auto& ref) { return ref.get() == &other; });
    // Enter and Stay both come through here, so the search keeps a corridor from being listed
    // twice.
    if (known == corredores_.end()) corredores_.emplace_back(&other);
    Flags();
}

void Game7_MovePlayer::OnTriggerExit(engine::SceneObject& other) {
    // Also drops references whose object is gone, whichever object was left.
    std::erase_if(corredores_, [&](const auto& ref) { return !ref || ref.get() == &other; });
    Flags();
}

// Recomputed from the whole list, so leaving one of two overlapping horizontal areas keeps
// idaVolta true.
void Game7_MovePlayer::Flags() {
    idaVolta = std::any_of(corredores_.begin(), corredores_.end(), [](const auto& ref) { return ref && ref->name == kHorizontal; });
    sobeDesce = std::any_of(corredores_.begin(), corredores_.end(), [](const auto& ref) { return ref && ref->name == kVertical; });
}
