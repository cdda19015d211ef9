/*
 * Applies a level's frame rate, vertical sync and time scale to the engine, and offers a static
 * pause that works on the same time scale. Problems and Apply share the Bad checks, so the values
 * reported are the values replaced. The scale to resume with is one static field, common to all
 * instances.
 */
#include "framework/tindral/framework/Timing.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <string>
#include <vector>

using namespace engine;

SL_REFLECT(Quarnel::Tindral::Framework::Timing) {
    using C = Quarnel::Tindral::Framework::Timing;
    t.Field("targetFrameRate", &C::targetFrameRate)
        .Field("timeScale", &C::timeScale)
        .Field("vSyncCount", &C::vSyncCount);
}

namespace Quarnel::Tindral::Framework {

namespace {
constexpr int kMaxVSyncCount = 4;

bool BadFrameRate(int fps) {
    // -1 passes as the platform default, while 0 and -2 are rejected.
    return fps == 0 || fps < -1;
}
bool BadTimeScale(float scale) {
    return scale < 0;
}
bool BadVSyncCount(int count) {
    return count < 0 || count > kMaxVSyncCount;
}

// What is wrong with the settings, one line per setting.
std::vector<std::string> Problems(const Timing& t) {
    std::vector<std::string> out;
    if (BadFrameRate(t.targetFrameRate))
        out.push_back(fmt::format("targetFrameRate {} is not a frame rate (-1 or above 0); using -1",
                                  t.targetFrameRate));
    if (BadTimeScale(t.timeScale))
        out.push_back(fmt::format("timeScale {} is negative; using 1", t.timeScale));
    if (BadVSyncCount(t.vSyncCount))
        out.push_back(fmt::format("vSyncCount {} is outside 0 to {}; using 0", t.vSyncCount, kMaxVSyncCount));
    return out;
}
}  // namespace

void Timing::CaptureTimeScale() {
    // Without this capture, a resume before any pause would set the time scale to -1.
    if (_timeScale == -1) _timeScale = Time::timeScale();
}

bool Timing::Paused() {
    CaptureTimeScale();
    return Time::timeScale() == 0;
}

void Timing::SetPaused(bool paused) {
    CaptureTimeScale();
    if (!paused) return Time::SetTimeScale(_timeScale);
    // A second pause must not store 0, or resuming would leave time stopped.
    if (Time::timeScale() == 0) return;
    // Paused at 0.5, this keeps 0.5 and the resume sets it again.
    _timeScale = Time::timeScale();
    Time::SetTimeScale(0);
}

void Timing::Apply() const {
    for (const std::string& problem : Problems(*this)) Log::Warning("Timing '{}': {}", name(), problem);
    Application::SetTargetFrameRate(BadFrameRate(targetFrameRate) ? -1 : targetFrameRate);
    Application::SetVSyncCount(BadVSyncCount(vSyncCount) ? 0 : vSyncCount);
    // A scale of 0 passes the check, so these settings can start a level with time stopped.
    Time::SetTimeScale(BadTimeScale(timeScale) ? 1 : timeScale);
}

void Timing::OnEnable() {
    Apply();
}

void Timing::OnDisable() {
    Application::SetTargetFrameRate(-1);
    Application::SetVSyncCount(0);
    Time::SetTimeScale(1);
}

void Timing::Validate(DataChecker& check) const {
    // Reports the same messages as Apply but changes no engine setting.
    for (const std::string& problem : Problems(*this)) check.Warning(problem);
}

}  // namespace Quarnel::Tindral::Framework
