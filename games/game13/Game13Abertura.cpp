/*
 * Hides the number when the object is enabled, then leaves the timing to a coroutine that shows
 * and sounds each count.
 */
#include "games/game13/Game13Abertura.hpp"

#include <string>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "frame/Motion.hpp"

void Game13Abertura::OnEnable() {
    if (contagem) contagem->Object().SetActive(false);
    StartRoutine(Conta());
}

engine::Routine Game13Abertura::Conta() {
    // With espera at 2.5 the numbers appear about 2.5, 3.5 and 4.5 seconds after enabling.
    co_await engine::Wait{espera};
    for (int n = 3; n >= 1; --n) {
        if (contagem) {
            contagem->text = std::to_string(n);
            contagem->Object().SetActive(true);
            // From "2" on the label is already active, so the pop has to be replayed explicitly.
            Motion::Replay(contagem->Object());
        }
        if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somTick);
        co_await engine::Wait{1};
    }
}
