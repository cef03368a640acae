#pragma once
// Step-wise routines: C++20 coroutines hosted by a component and resumed by the engine.
//
//   engine::Routine Blink() {
//       co_await engine::WaitSeconds{0.5f};   // scaled game time
//       co_await engine::NextFrame{};
//       co_await Other();                     // runs Other to its end, then carries on
//   }
//   RoutineHandle h = startRoutine(Blink());
//
// Frame semantics: startRoutine runs the body at once up to its first wait. Waiting routines
// are resumed once per frame, after every update and before every late update. A wait never
// ends in the frame it began; a wait of N seconds ends in the first later frame whose time,
// counted from the moment of the wait, reaches N.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineHandle {
    uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        // Routines start and end all run long (a segment's lock, a timer): their frames reuse
        // the blocks of ended ones of about the same size. Frame logic only: no locking.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine from another runs it inside the caller's slot; its waits are the
    // caller's waits, and an exception it throws surfaces in the caller.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, Frames, Until };

namespace detail {
// Called by the wait types below; records the wait on the routine the engine is running.
void suspendCurrentRoutine(std::coroutine_handle<> leaf, WaitKind kind, double amount,
                           const std::function<bool()>* condition);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::suspendCurrentRoutine(h, WaitKind::NextFrame, 0, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::suspendCurrentRoutine(h, WaitKind::ScaledSeconds, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

// Unaffected by the time scale: countdowns that must run while the game is slowed or paused.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::suspendCurrentRoutine(h, WaitKind::RealSeconds, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::suspendCurrentRoutine(h, WaitKind::Frames, frames, nullptr);
    }
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on. Give it a name before awaiting it:
//   engine::WaitUntil loaded{[&] { return ready; }};
//   co_await loaded;
// GCC 12 destroys temporaries built inside a co_await operand twice (a lambda turned into the
// std::function here is one), so awaiting a temporary WaitUntil does not compile.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}

    struct Awaiter {
        const std::function<bool()>* condition;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const {
            detail::suspendCurrentRoutine(h, WaitKind::Until, 0, condition);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return {&condition_}; }
    Awaiter operator co_await() && = delete;

private:
    std::function<bool()> condition_;
};

}  // namespace engine
