#pragma once

/// Leaves a mini-game or its result screen: back to the world "Game" (world mode, unpausing it) or to
/// the games menu "Games", behind the loading overlay.
void SaidaDoJogo();
