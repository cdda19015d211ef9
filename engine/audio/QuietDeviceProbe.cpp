#include "engine/audio/QuietDeviceProbe.h"

#include "engine/core/Log.h"

#include <cstdlib>

#ifdef STARLANCE_HAVE_ALSA
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>
#endif

namespace engine {

#ifdef STARLANCE_HAVE_ALSA
namespace {

// OpenAL's mixing thread may report while a probe is alive: held lines are guarded.
std::mutex heldMutex;
std::vector<std::string> held;

void Hold(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    std::string message = std::string("ALSA: ") + text;
    if (err != 0) message += std::string(" (") + snd_strerror(err) + ")";
    message += std::string(" [") + file + ":" + std::to_string(line) + " " + function + "]";
    const std::lock_guard lock(heldMutex);
    held.push_back(std::move(message));
}

}  // namespace
#endif

QuietDeviceProbe::QuietDeviceProbe() {
    if (!Log::Printed(LogLevel::Info)) setenv("ALSOFT_LOGLEVEL", "0", 0);
#ifdef STARLANCE_HAVE_ALSA
    snd_lib_error_set_handler(Hold);
#endif
}

QuietDeviceProbe::~QuietDeviceProbe() {
#ifdef STARLANCE_HAVE_ALSA
    // Later messages (a device lost during play) are ALSA's to print, as usual.
    snd_lib_error_set_handler(nullptr);
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(heldMutex);
        lines.swap(held);
    }
    for (const std::string& line : lines) Log::Info("{}", line);
#endif
}

}  // namespace engine
