/*
 * Turns a coroutine into an owned handle that other code can step. Each co_await records in the
 * promise what to wait for and then suspends. Whoever resumes the handle reads wait and seconds
 * from the promise to decide when to resume again. Routine owns the coroutine frame until Release
 * hands it over.
 */
#pragma once
// Timed routines as C++20 coroutines. A behaviour starts one with StartCoroutine; inside it,
//   co_await WaitForSeconds{2};          // game time (stands still while the time scale is 0)
//   co_await WaitForSecondsRealtime{1};  // real time
//   co_await NextFrame{};
#include <coroutine>
#include <exception>
#include <utility>

namespace trackside::engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};

enum class WaitKind { None, NextFrame, GameTime, RealTime };

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0.0f;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame alive, so done() and error can still be read and
        // Reset can destroy it exactly once.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // The exception is kept here and does not leave resume(), so the resumer has to look at
        // error.
        void unhandled_exception() { error = std::current_exception(); }

        // Because await_transform is declared, a co_await on any type without an overload here
        // does not compile.
        std::suspend_always await_transform(WaitForSeconds w) {
            wait = WaitKind::GameTime;
            seconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitForSecondsRealtime w) {
            wait = WaitKind::RealTime;
            seconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = WaitKind::NextFrame;
            seconds = 0.0f;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // The caller now has to destroy the frame; this Routine is left empty.
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace trackside::engine
