/*
 * Logs each event, appends it to a process-wide list and passes it to the sink if one is set.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<std::string>& Sent() {
    static std::vector<std::string> s;
    return s;
}
std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> f;
    return f;
}
}  // namespace

void Analytics::LogEvent(const std::string& name) {
    Log::Info("Analytics event: {}", name);
    // Recorded before the sink runs, so a sink that calls sent() already finds this event.
    Sent().push_back(name);
    if (Sink()) Sink()(name);
}

void Analytics::SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }
const std::vector<std::string>& Analytics::sent() { return Sent(); }
void Analytics::Clear() { Sent().clear(); }

}  // namespace engine
