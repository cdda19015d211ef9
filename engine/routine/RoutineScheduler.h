#pragma once
// Runs the routines and delayed calls of every behaviour, at the points of the frame
// the frame loop gives it.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;

struct RoutineTask {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    bool handedOver = false;  // `current` is to be resumed at once (HandOver)
    WaitState wait;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    bool failed = false;
};

class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine to its first wait, then keeps it until it ends or is stopped.
    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Behaviour* owner);
    bool IsRunning(uint64_t id) const;
    int CountOf(const Behaviour* owner) const;
    size_t size() const { return byId_.size(); }

    // Calls `fn` after `delay` seconds of game time, then every `repeat` seconds if repeat > 0.
    void Invoke(Behaviour* owner, std::string name, std::function<void()> fn, float delay, float repeat);
    void CancelInvoke(const Behaviour* owner, const std::string& name);  // empty name: all
    bool IsInvoking(const Behaviour* owner, const std::string& name) const;
    void DestroyLater(ObjectHandle target, double atGameTime);

    // Frame points.
    void ResumeFrame();       // routines waiting for a frame, seconds or a condition; delayed calls
    void ResumeEndOfFrame();  // routines waiting for the end of the frame

    void Clear();

private:
    bool Ready(const RoutineTask& t, bool endOfFrame) const;
    void Resume(RoutineTask& t);
    void Finish(RoutineTask& t);
    void Compact();
    void FireDelayed();

    struct Delayed {
        ObjectHandle owner;   // behaviour, or object to destroy
        Behaviour* ownerPtr;  // null for a pending destruction
        std::string name;
        std::function<void()> fn;
        double at;
        float repeat;
        bool cancelled = false;
    };

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::unordered_map<uint64_t, RoutineTask*> byId_;
    std::vector<Delayed> delayed_;
    uint64_t nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace engine
