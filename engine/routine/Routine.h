#pragma once
// Routines: resumable sequences written as C++20 coroutines and run by the frame loop.
//
//   engine::Routine Blink() {
//       for (int i = 0; i < 3; ++i) {
//           renderer->SetEnabled(!renderer->enabled());
//           co_await engine::WaitForSeconds(0.2f);
//       }
//   }
//   ...
//   StartRoutine(Blink());
//
// A routine belongs to the behaviour that started it and runs while that behaviour's
// object is active; deactivating or destroying the object stops it. Awaiting another
// Routine runs it as a nested step; awaiting a RoutineHandle waits for a started one.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineTask;

// Makes `next` the task's running coroutine, resumed by the scheduler as soon as the one
// suspending now has returned to it: a nested routine starting, or ending back into its
// parent. Not resumed from inside the suspending coroutine, which would need tail calls
// (that WebAssembly in older browsers lacks) to keep the stack flat.
void HandOver(RoutineTask* task, std::coroutine_handle<> next);

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it inside the current one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        // The scheduler resumes the child once the parent has suspended (see HandOver).
        template <class P>
        void await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            HandOver(parent.promise().task, child);
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() & noexcept { return {h_}; }
    NestedAwaiter operator co_await() && noexcept { return {h_}; }

private:
    explicit Routine(Handle h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// What a suspended routine waits for.
enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;            // time to resume at (game or real)
    int64_t suspendedFrame = 0;  // never resumed in the frame it suspended in
    std::function<bool()> predicate;
    uint64_t routineId = 0;
};

// Suspends the current routine with the given wait; shared by every awaitable.
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> h, WaitState wait);

template <class Derived>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        SuspendRoutine(h.promise().task, h, static_cast<Derived*>(this)->MakeWait());
    }
    void await_resume() const noexcept {}
};

// Resumes next frame.
struct NextFrame : WaitAwaiter<NextFrame> {
    WaitState MakeWait() const;
};
// Resumes once `seconds` of game time have passed (stops while time scale is 0).
struct WaitForSeconds : WaitAwaiter<WaitForSeconds> {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    WaitState MakeWait() const;
};
// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime : WaitAwaiter<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    WaitState MakeWait() const;
};
// Resumes after this frame has been rendered.
struct WaitForEndOfFrame : WaitAwaiter<WaitForEndOfFrame> {
    WaitState MakeWait() const;
};
// Resumes on the first frame the condition holds (checked once per frame).
struct WaitUntil : WaitAwaiter<WaitUntil> {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    WaitState MakeWait() const;
};
struct WaitWhile : WaitAwaiter<WaitWhile> {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    WaitState MakeWait() const;
};

// A started routine. Awaiting it waits until it finishes or is stopped.
class RoutineHandle : public WaitAwaiter<RoutineHandle> {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool running() const;
    explicit operator bool() const { return running(); }
    WaitState MakeWait() const;
    bool await_ready() const noexcept { return !running(); }

private:
    uint64_t id_ = 0;
};

}  // namespace engine
