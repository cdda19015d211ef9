#include "engine/services/ServicePump.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/HttpClient.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace engine {
namespace {

// Null entries are services that left during a round; they are dropped after it.
std::vector<FrameService*>& Services() {
    static std::vector<FrameService*> list;
    return list;
}
bool& Running() {
    static bool running = false;
    return running;
}

}  // namespace

FrameService::FrameService() {
    Services().push_back(this);
}

FrameService::~FrameService() {
    auto& list = Services();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    if (Running())
        *it = nullptr;
    else
        list.erase(it);
}

void ServicePump::RunOnce() {
    if (Running()) return;
    Running() = true;
    try {
        if (HttpClient* http = Http::client()) http->Poll();
        const double now = Time::realtimeAsDouble();
        auto& list = Services();
        // Services that appear during the round get their first tick next frame.
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i)
            if (list[i]) list[i]->Tick(now);
    } catch (const std::exception& e) {
        Log::Error("A service failed during its frame step: {}", e.what());
    }
    Running() = false;
    std::erase(Services(), nullptr);
}

}  // namespace engine
