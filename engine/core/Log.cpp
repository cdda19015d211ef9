/*
 * Sends each log line to the live captures and then to a stderr console logger. Captures register
 * themselves in a shared list on construction and leave it on destruction, and Log::Write appends
 * straight to their lines. The console level filters printing alone.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

// The list doesn't own its captures; each destructor must take its own pointer out, or Write would
// follow a dangling one.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

spdlog::logger& Console() {
    // Built on first use and kept, since spdlog refuses a second logger registered under the same
    // name.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_st("starlance");
        l->set_pattern("[%l] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(message)});
    Console().log(ToSpd(level), message);
}

void Log::SetConsoleLevel(LogLevel level) {
    Console().set_level(ToSpd(level));
}

bool Log::Printed(LogLevel level) {
    return Console().should_log(ToSpd(level));
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& all = Captures();
    // Erasing by pointer rather than popping the last entry lets captures end in any order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        // Level and text must match in the same line.
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts matching lines, not occurrences: a line holding the text twice adds one.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

}  // namespace engine
