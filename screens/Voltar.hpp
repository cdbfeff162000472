#pragma once
#include "engine/core/Component.hpp"

/// The back button of a mini-game: leaves the game without a result, to the world (world mode) or the
/// games menu.
class Voltar : public engine::ComponentOf<Voltar> {
public:
    void Volta();
};
