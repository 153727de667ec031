#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class SequenceId : std::uint64_t { None };

/// Timed behaviour, written as a coroutine and begun with Component::Start:
///
///     engine::Sequence Lamp::GoOut() {
///         co_await engine::Seconds(2);
///         co_await Fade();  // another sequence, to its end
///         Owner().Destroy();
///     }
///
/// Take arguments by value (std::string, Ref), and hold no reference or pointer across a wait. Sequences that are due
/// together resume in the order they were started, after the frame's OnFrame calls.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// What a sequence awaits. Every wait lasts until the next frame at least.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    Wait(double gameTime, double realTime, std::function<bool()> condition = {});
    void await_suspend(std::coroutine_handle<> waiting);

private:
    friend class Scheduler;
    bool IsOver() const;

    double gameTime, realTime;
    std::function<bool()> condition;
};

/// Frames go on while the game is paused.
Wait NextFrame();
/// Game time, which a pause stops.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks once a frame. Capture by reference: `co_await Until([&] { return request.Done(); });`
Wait Until(std::function<bool()> condition);

}  // namespace engine
