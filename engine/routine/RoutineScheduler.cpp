/*
 * Runs coroutine routines for behaviours, along with delayed or repeating calls and timed
 * destruction. A co_await either records its wait and handle in the RoutineTask through
 * SuspendRoutine or passes control between parent and nested routine through HandOver; Resume runs
 * the task until it really waits or ends. ResumeFrame polls the waits and then fires delayed
 * calls, while ResumeEndOfFrame serves just the end-of-frame waits. Finish destroys a task's
 * coroutine but leaves its entry in tasks_, and Compact removes such entries once no resume loop
 * is indexing the list.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// Frame deltas are floats: a wait of 0.3 s at 0.1 s frames must end on the third frame.
constexpr double kTimeEpsilon = 1e-4;

// ---- awaitables ------------------------------------------------------------------

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> h, WaitState wait) {
    wait.suspendedFrame = Time::frameCount();
    // The handle may be that of a nested routine, so the task resumes at the innermost suspended
    // step, not at its root.
    task->current = h;
    task->wait = std::move(wait);
}

namespace {
WaitState Wait(WaitKind kind, double until = 0) {
    WaitState w;
    w.kind = kind;
    w.until = until;
    return w;
}
}  // namespace

WaitState NextFrame::MakeWait() const {
    return Wait(WaitKind::NextFrame);
}
WaitState WaitForSeconds::MakeWait() const {
    // The deadline is set when the wait is awaited, not when the WaitForSeconds object is built.
    return Wait(WaitKind::GameSeconds, Time::timeAsDouble() + seconds);
}
WaitState WaitForSecondsRealtime::MakeWait() const {
    return Wait(WaitKind::RealSeconds, Time::realtimeAsDouble() + seconds);
}
WaitState WaitForEndOfFrame::MakeWait() const {
    return Wait(WaitKind::EndOfFrame);
}
WaitState WaitUntil::MakeWait() const {
    WaitState w = Wait(WaitKind::Until);
    w.predicate = predicate;
    return w;
}
WaitState WaitWhile::MakeWait() const {
    WaitState w = Wait(WaitKind::Until);
    // Stored as an Until wait with the condition negated, so Ready needs no case of its own for
    // it.
    w.predicate = [p = predicate] { return !p(); };
    return w;
}
WaitState RoutineHandle::MakeWait() const {
    WaitState w = Wait(WaitKind::Routine);
    w.routineId = id_;
    return w;
}
bool RoutineHandle::running() const {
    // A default-made handle has id 0 and counts as not running without asking the World.
    return id_ != 0 && World::Get().routines().IsRunning(id_);
}

void HandOver(RoutineTask* task, std::coroutine_handle<> next) {
    task->current = next;
    task->handedOver = true;
}

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A nested routine that ends normally gives control back to its parent. After an exception the
    // parent is not continued: the whole task ends, as it does when the root, which has no
    // continuation, finishes.
    if (p.continuation && !p.task->failed) {
        HandOver(p.task, p.continuation);
        return;
    }
    p.task->done = true;
}

void Routine::promise_type::unhandled_exception() {
    task->failed = true;
    const std::string who =
        task->owner ? task->owner->type().shortName() + " on '" + task->owner->name() + "'" : "?";
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine of {} stopped by an error: {}", who, e.what());
    } catch (...) {
        Log::Error("Routine of {} stopped by an unknown error", who);
    }
}

// ---- scheduler --------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& t : tasks_)
        if (t->root) t->root.destroy();
    tasks_.clear();
    byId_.clear();
    delayed_.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->root = routine.release();
    // Must be set before the first resume, because every awaiter finds its task through the
    // promise. The routine starts suspended, which leaves time for this.
    task->root.promise().task = task.get();
    task->current = task->root;
    RoutineTask& t = *task;
    byId_[t.id] = &t;
    tasks_.push_back(std::move(task));
    // Copied now because the first step may finish the routine, and Compact then deletes the task
    // `t` refers to.
    const uint64_t id = t.id;
    Resume(t);
    Compact();
    return RoutineHandle(id);
}

// Each handover is resumed from this loop, after the previous coroutine has returned, so a long
// chain of nested routines does not deepen the stack. The loop ends when a coroutine suspends
// without handing over. Only then is a finished or stopped task destroyed.
void RoutineScheduler::Resume(RoutineTask& t) {
    t.wait = {};
    t.running = true;
    t.current.resume();
    while (t.handedOver) {
        t.handedOver = false;
        t.current.resume();
    }
    t.running = false;
    if (t.done || t.stopRequested) Finish(t);
}

void RoutineScheduler::Finish(RoutineTask& t) {
    if (t.root) {
        // Nested routines are held by Routine objects in their parent's frame, so destroying the
        // root releases the chain.
        t.root.destroy();
        t.root = {};
    }
    t.done = true;
    byId_.erase(t.id);
}

void RoutineScheduler::Compact() {
    if (resuming_) return;  // the resume loops compact when they are done
    // `done` alone is not enough: a task is already done at its final suspend, while its root
    // still waits for Finish to destroy it.
    tasks_.erase(
        std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->done && !t->root; }),
        tasks_.end());
}

void RoutineScheduler::Stop(uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    RoutineTask& t = *it->second;
    // A routine stopping itself, directly or through a call it makes, is still executing, and its
    // frame cannot be destroyed under it. Resume finishes the task once control is back.
    if (t.running) {
        t.stopRequested = true;
        return;
    }
    Finish(t);
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& t : tasks_) {
        if (t->owner != owner || t->done) continue;
        if (t->running)
            t->stopRequested = true;
        else
            Finish(*t);
    }
    Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    return byId_.count(id) != 0;
}

int RoutineScheduler::CountOf(const Behaviour* owner) const {
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(),
                                          [&](const auto& t) { return t->owner == owner && !t->done; }));
}

bool RoutineScheduler::Ready(const RoutineTask& t, bool endOfFrame) const {
    const WaitState& w = t.wait;
    // There is no frame check for this kind, so a wait begun during ResumeFrame ends in the same
    // frame.
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (w.kind == WaitKind::EndOfFrame) return false;
    if (Time::frameCount() <= w.suspendedFrame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return Time::timeAsDouble() >= w.until - kTimeEpsilon;
        case WaitKind::RealSeconds:
            return Time::realtimeAsDouble() >= w.until - kTimeEpsilon;
        case WaitKind::Until:
            return w.predicate && w.predicate();
        case WaitKind::Routine:
            // Finish removes the id, so ending and being stopped both release the waiter. A waiter
            // later in tasks_ than the finished routine can resume in this same pass, an earlier
            // one next frame.
            return !IsRunning(w.routineId);
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    resuming_ = true;
    const size_t n = tasks_.size();  // routines started now ran their first step already
    for (size_t i = 0; i < n; ++i) {
        // This reference survives routines being started during the pass: tasks_ may reallocate,
        // but it holds pointers, and resuming_ keeps Compact from erasing entries and shifting the
        // indices.
        RoutineTask& t = *tasks_[i];
        if (t.done || t.running) continue;
        bool ready = false;
        try {
            ready = Ready(t, false);
        } catch (const std::exception& e) {
            Log::Error("Routine condition failed: {}", e.what());
            // Ended here, since a condition that throws would otherwise be polled and logged again
            // each frame.
            Finish(t);
            continue;
        }
        if (ready) Resume(t);
    }
    resuming_ = false;
    Compact();
    FireDelayed();
}

void RoutineScheduler::ResumeEndOfFrame() {
    resuming_ = true;
    const size_t n = tasks_.size();
    // Each task is visited once, so a routine that awaits the end of frame in a loop advances one
    // step per frame.
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (!t.done && !t.running && Ready(t, true)) Resume(t);
    }
    resuming_ = false;
    Compact();
}

void RoutineScheduler::Invoke(Behaviour* owner, std::string name, std::function<void()> fn, float delay,
                              float repeat) {
    // The handle tells later whether the owner still exists; the raw pointer is there to match
    // owners in CancelInvoke and IsInvoking. A negative delay counts as 0.
    delayed_.push_back({owner->handle(), owner, std::move(name), std::move(fn),
                        Time::timeAsDouble() + std::max(0.f, delay), repeat});
}

void RoutineScheduler::CancelInvoke(const Behaviour* owner, const std::string& name) {
    // Entries are only marked, because a delayed call may cancel others while FireDelayed is
    // walking the vector. An empty name cancels all calls of the owner.
    for (Delayed& d : delayed_)
        if (d.ownerPtr == owner && (name.empty() || d.name == name)) d.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Behaviour* owner, const std::string& name) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
        return !d.cancelled && d.ownerPtr == owner && (name.empty() || d.name == name);
    });
}

void RoutineScheduler::DestroyLater(ObjectHandle target, double atGameTime) {
    // The null owner pointer is what marks the entry as a destruction for FireDelayed.
    delayed_.push_back({target, nullptr, {}, {}, atGameTime, 0.f});
}

void RoutineScheduler::FireDelayed() {
    const double now = Time::timeAsDouble();
    // Calls added while firing lie beyond `n` and wait for the next pass, so a call that invokes
    // itself again with no delay cannot loop forever.
    const size_t n = delayed_.size();
    for (size_t i = 0; i < n; ++i) {
        if (delayed_[i].cancelled || delayed_[i].at > now + kTimeEpsilon) continue;
        Object* target = ObjectTable::Get(delayed_[i].owner);
        if (!target) {
            delayed_[i].cancelled = true;
            continue;
        }
        if (!delayed_[i].ownerPtr) {
            delayed_[i].cancelled = true;
            Destroy(target);
            continue;
        }
        // Copy out: the call may add delayed calls and move the vector.
        std::function<void()> fn = delayed_[i].fn;
        // Updated before the call, so a one-shot no longer shows in IsInvoking while it runs.
        // Repeats step from the planned time, not from now: due at 1.0 with repeat 0.5 and fired
        // at 2.2, the next is due at 1.5 and fires on the following pass, catching up one call per
        // pass.
        if (delayed_[i].repeat > 0)
            delayed_[i].at += delayed_[i].repeat;
        else
            delayed_[i].cancelled = true;
        World::Get().SafeCall(static_cast<Behaviour*>(target), "delayed call", fn);
    }
    delayed_.erase(
        std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return d.cancelled; }),
        delayed_.end());
}

}  // namespace engine
