#pragma once
#include <cstdint>
#include <exception>

#include "engine/core/Coroutine.hpp"

namespace engine {

struct SoundClip;

/// A timed routine: a coroutine owned by the component that started it (Component::StartRoutine).
/// It runs at once up to its first wait; the engine resumes it in the first step in which its wait is
/// over, after the components' Step calls. It never resumes in the step in which it began waiting.
class Routine {
public:
    struct promise_type {
        double wakeAt = 0;
        std::uint64_t waitingSinceStep = 0;
        bool running = false;
        bool cancelled = false;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Finished() const { return !handle_ || handle_.done(); }
    bool Due(double now, std::uint64_t step) const;
    /// The game time its wait ends (it is due no earlier than the next step).
    double WakeAt() const { return Finished() ? 0 : handle_.promise().wakeAt; }
    /// Runs the routine up to its next wait. Returns the error it threw, if any.
    std::exception_ptr Resume();
    /// Ends the routine; one that is running right now ends as soon as it waits again.
    void Cancel();

private:
    Handle handle_ = nullptr;
};

/// `co_await Wait(seconds)`: resumes once `seconds` of game time have passed (0: the next step).
struct Wait {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Waits the length of a clip.
Wait WaitClip(const SoundClip& clip);
/// Waits until the next step.
inline Wait NextStep() { return Wait{0}; }

}  // namespace engine
