/*
 * Keeps the run's settings in file-local variables behind static accessors, and starts the run
 * itself. Main parses the command line and passes the options to Run, which resets the per-run
 * flags before it hands over to a Session, or to the browser's frame callbacks. Quit and the
 * frame-rate setters only store values here, for other code to read back through the getters.
 */
#include "engine/app/Application.h"

#include "engine/app/BrowserHost.h"
#include "engine/app/Session.h"
#include "engine/core/Log.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/RatingPrompt.h"

#include <SDL.h>

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {
bool quit = false;
bool headless = false;
int targetFps = -1;
int vsyncCount = 1;
std::function<void(const std::string&)> urlHandler;
Options current;
}  // namespace

int Application::Main(int argc, char** argv) {
    int exitCode = 0;
    auto options = ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    return Run(*options);
}

// Clears any earlier quit request, so a second run in the same process can start, and a Quit made
// before this call is lost.
int Application::Run(const Options& options) {
    quit = false;
    headless = options.headless;
    DeviceClock::UseDeviceRegion();
    RatingPrompt::BeginLaunch();
    current = options;
    Log::SetConsoleLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
#ifdef __EMSCRIPTEN__
    // Returns 0 once the callbacks are set up, while frames are still to come.
    return RunInBrowser(options);
#else
    Session session(options);
    return session.Run();
#endif
}

const Options& Application::options() {
    return current;
}

void Application::Quit() {
    quit = true;
}
bool Application::quitRequested() {
    return quit;
}
bool Application::isHeadless() {
    return headless;
}
void Application::SetUrlHandler(std::function<void(const std::string&)> handler) {
    urlHandler = std::move(handler);
}

RuntimePlatform Application::platform() {
#if defined(__EMSCRIPTEN__)
    return RuntimePlatform::WebGLPlayer;
#elif defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

bool Application::OpenURL(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warning("Not opening '{}': only web addresses are opened", url);
        return false;
    }
    // Comes before the headless check, so a handler also receives addresses in headless runs.
    if (urlHandler) {
        urlHandler(url);
        return true;
    }
    if (headless) {
        Log::Info("Would open {}", url);
        return true;
    }
#ifdef __EMSCRIPTEN__
    // A new tab that cannot reach back into the game's page.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
    return true;
#else
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
#endif
}

int Application::targetFrameRate() {
    return targetFps;
}
void Application::SetTargetFrameRate(int fps) {
    targetFps = fps;
}
bool Application::vSync() {
    return vsyncCount > 0;
}
void Application::SetVSync(bool on) {
    // Replaces any stored count: after SetVSyncCount(2), turning sync on leaves 1.
    vsyncCount = on ? 1 : 0;
}
int Application::vSyncCount() {
    return vsyncCount;
}
void Application::SetVSyncCount(int count) {
    vsyncCount = count < 0 ? 0 : count;
}

}  // namespace engine
