#pragma once
// Drives the services from the frame loop: once a frame, at the input point, the HTTP
// client moves its transfers on and every frame service (ad networks, the remote
// configuration, analytics) gets its tick. Whatever the services call back runs here,
// on the frame loop, between input and the frame's updates.
//
//   engine::ServicePump pump;
//   world.AddSystem(&pump);

#include "engine/core/World.h"

namespace engine {

// A service that wants a tick each frame; it joins the pump's list while it exists.
class FrameService {
public:
    FrameService();
    virtual ~FrameService();
    FrameService(const FrameService&) = delete;
    FrameService& operator=(const FrameService&) = delete;
    // `now`: the frame clock (seconds of real time; virtual in headless runs).
    virtual void Tick(double now) = 0;
};

class ServicePump final : public WorldSystem {
public:
    void PollInput() override { RunOnce(); }
    // One round: the HTTP client, then every frame service in the order they appeared.
    static void RunOnce();
};

}  // namespace engine
