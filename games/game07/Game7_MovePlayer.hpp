#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

class Game7_Principal;

/// The avatar's walk through the maze, among its siblings: the corridor areas "ColisoresIdaVolta"
/// (horizontal) and "ColisoresSobeDesce" (vertical), each a trigger area over a straight corridor of
/// square cells, the gifts "Presente", the chests "Bau" and the ghosts (tag "Fantasma"); the borders
/// "LimiteCenarioCima", "LimiteCenarioBaixo", "LimiteCenarioDireita" and "LimiteCenarioEsquerda" lie
/// around the maze.
///
/// `NumAcao` is the direction asked for: 1 right, 2 left, 3 up, 4 down. Each physics step, unless the
/// controller's PararMovimentacao freezes the maze, the avatar walks `Velocidade` along the corridor it
/// is inside that leads that way, first sliding to its middle line if it stands off it (at a crossing).
/// A corridor ends where its last cell's middle is: there the avatar stands, keeping its direction
/// until a new one is asked for. A direction that no corridor leads to yet (a turn asked for before the
/// crossing) is kept for the next crossing, and meanwhile the avatar walks on the way it went. Walking
/// left mirrors it (rotation 180 about y); any other way shows it upright.
class Game7_MovePlayer : public engine::ComponentOf<Game7_MovePlayer> {
public:
    /// Seconds a gift adds, and a ghost's touch takes.
    static constexpr int kPresente = 10;
    static constexpr int kFantasma = 5;
    /// A direction toward a border closer than this share of the screen's width (right, left) or height
    /// (up, down) is not taken.
    static constexpr float kPertoDaBorda = 0.055f;

    /// Distance walked per physics step, in the maze's units.
    float Velocidade = 0;
    int NumAcao = 0;
    /// Inside a vertical corridor area.
    bool sobeDesce = false;
    /// Inside a horizontal corridor area.
    bool idaVolta = false;

    /// The direction buttons, 1 right, 2 left, 3 up, 4 down: asks for that direction unless the border
    /// that way is too close (kPertoDaBorda).
    void AcaoPersonagem(int id);
    void PhysicsStep(float dt) override;
    void OnTriggerEnter(engine::SceneObject& other) override;
    void OnTriggerStay(engine::SceneObject& other) override;
    void OnTriggerExit(engine::SceneObject& other) override;
    /// The direction walked in the last physics step, 0 when it stood.
    int Rumo() const { return rumo_; }

private:
    struct Passo {
        engine::SceneObject* corredor = nullptr;
        float desvio = 0;
    };
    Game7_Principal* Jogo();
    /// The corridor the avatar is inside that leads toward `direction` from where it stands, nearest its
    /// middle line first.
    Passo Corredor(int direction) const;
    void Walk(int direction, const Passo& passo);
    void Flags();

    engine::Ref<Game7_Principal> jogo_;
    std::vector<engine::Ref<engine::SceneObject>> corredores_;
    int rumo_ = 0;
};
