#pragma once
#include "app/Options.hpp"

/// The program: opens the store, the screen (a window, or an offscreen picture for scripts and
/// shots) and the sound, registers the scenes and runs the main loop, a scripted run or a shot.
/// Returns the process exit code.
int RunApp(const Options& options, const char* argv0);
