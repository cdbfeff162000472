#pragma once
#include "engine/core/Ref.hpp"
#include "frame/MoverObjeto.hpp"

class Game7_Principal;

/// A ghost of the maze: it walks its round of waypoints (`scriptPoints`, at `Velocidade` maze units a
/// second, from the last back to the first) as MoverObjeto does, and stands while the controller's
/// PararMovimentacao freezes the maze.
class Game7_MoverFantasma : public engine::ComponentOf<Game7_MoverFantasma, MoverObjeto> {
public:
    void PhysicsStep(float dt) override;

private:
    engine::Ref<Game7_Principal> jogo_;
};
