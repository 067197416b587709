#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/time.h"

namespace engine {

/// What a routine awaits. Every wait lasts at least until the next frame.
///
/// g++ 12 miscompiles a temporary lambda, aggregate or `?:` inside a `co_await` expression: work such a value out
/// beforehand.
class Wait {
public:
    Wait(int frames, Clock clock, float seconds)
        : frame(Time::Frame() + frames), time(Time::Now(clock) + seconds), clock(clock) {}

    bool Over() const { return Time::Frame() >= frame && Time::Reached(time, clock); }

private:
    int64_t frame;
    double time;
    Clock clock;
};

inline Wait Frames(int count) { return {count, Clock::Real, 0}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait Seconds(float seconds, Clock clock = Clock::Game) { return {1, clock, seconds}; }
inline Wait RealSeconds(float seconds) { return Seconds(seconds, Clock::Real); }

/// The result of a coroutine that works across frames. It does nothing until it is given to `Component::Start`.
/// Take its parameters by value: a reference would be dangling after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait = Frames(0);
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool Finished() const { return coroutine.done(); }
    bool Due() const { return coroutine.promise().wait.Over(); }
    void Resume() { coroutine.resume(); }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

struct StartedRoutine;

/// Names a routine that was started. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<StartedRoutine> routine) : routine(std::move(routine)) {}

    bool Running() const;
    void Stop();

private:
    std::weak_ptr<StartedRoutine> routine;
};

}  // namespace engine
