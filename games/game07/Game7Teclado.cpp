/*
 * Compares each axis with its value from the previous step, so a held key asks for its direction
 * once.
 */
#include "games/game07/Game7Teclado.hpp"

#include "engine/core/Engine.hpp"
#include "games/game07/Game7_MovePlayer.hpp"

void Game7Teclado::Step(float) {
    const float horizontal = GetEngine().GetAxisRaw("Horizontal");
    const float vertical = GetEngine().GetAxisRaw("Vertical");
    auto* move = Object().GetComponent<Game7_MovePlayer>();
    if (move && horizontal != 0 && horizontal != horizontal_) move->AcaoPersonagem(horizontal > 0 ? 1 : 2);
    // Runs second, so an accepted vertical request replaces a horizontal one made in the same
    // step.
    if (move && vertical != 0 && vertical != vertical_) move->AcaoPersonagem(vertical > 0 ? 3 : 4);
    horizontal_ = horizontal;
    vertical_ = vertical;
}
