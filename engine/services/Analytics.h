#pragma once
// Analytics events: names without parameters, sent to the analytics service. Here the
// service is a sink the application chooses; by default events are written to the log
// ("Analytics event: <name>"), and tests can read back what was sent.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Analytics {
public:
    static void LogEvent(const std::string& name);

    // Where events go besides the log (a real service would plug in here).
    static void SetSink(std::function<void(const std::string&)> sink);
    // Every event sent since the last Clear, in order.
    static const std::vector<std::string>& sent();
    static void Clear();
};

}  // namespace engine
