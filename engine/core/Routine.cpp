/*
 * Runs coroutines against game time. A wait stores its end time and the current step in the
 * promise, Due compares both with the clock, and Resume runs the body to its next suspension. A
 * Routine owns its coroutine frame, so a move empties the source.
 */
#include "engine/core/Routine.hpp"

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Engine.hpp"

namespace engine {

namespace {
// Game time is a sum of frame durations; a wait of 2 s must end on the 120th step of 1/60 s, not the 121st.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Due(double now, std::uint64_t step) const {
    if (Finished() || handle_.promise().cancelled) return false;
    const auto& promise = handle_.promise();
    return step > promise.waitingSinceStep && now + kTimeTolerance >= promise.wakeAt;
}

std::exception_ptr Routine::Resume() {
    if (Finished()) return nullptr;
    auto& promise = handle_.promise();
    promise.running = true;
    handle_.resume();
    promise.running = false;
    // Copied out first, because the promise dies with the frame when a cancelled routine is
    // destroyed below.
    std::exception_ptr error = promise.error;
    if (promise.cancelled) {
        handle_.destroy();
        handle_ = nullptr;
    }
    return error;
}

void Routine::Cancel() {
    if (!handle_) return;
    // Destroying a coroutine while it executes is undefined, so Resume does it once control is
    // back.
    if (handle_.promise().running) {
        handle_.promise().cancelled = true;
        return;
    }
    handle_.destroy();
    handle_ = nullptr;
}

void Wait::await_suspend(Routine::Handle handle) const {
    const Clock& clock = Engine::Get().clock;
    // At time 3, a wait of 2 s gives wakeAt 5.
    handle.promise().wakeAt = clock.time + seconds;
    handle.promise().waitingSinceStep = clock.step;
}

Wait WaitClip(const SoundClip& clip) { return Wait{clip.length}; }

}  // namespace engine
