#include "engine/app/Application.h"

#include "engine/app/Session.h"
#include "engine/core/Log.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/RatingPrompt.h"

#include <SDL.h>

#include <cstdio>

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

int Application::Run(const Options& options) {
    quit = false;
    headless = options.headless;
    DeviceClock::UseDeviceRegion();
    RatingPrompt::BeginLaunch();
    current = options;
    Log::SetConsoleLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    Session session(options);
    return session.Run();
}

const Options& Application::options() { return current; }

void Application::Quit() { quit = true; }
bool Application::quitRequested() { return quit; }
bool Application::isHeadless() { return headless; }
void Application::SetUrlHandler(std::function<void(const std::string&)> handler) {
    urlHandler = std::move(handler);
}

RuntimePlatform Application::platform() {
#if defined(__ANDROID__)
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
    if (urlHandler) {
        urlHandler(url);
        return true;
    }
    if (headless) {
        Log::Info("Would open {}", url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

int Application::targetFrameRate() { return targetFps; }
void Application::SetTargetFrameRate(int fps) { targetFps = fps; }
bool Application::vSync() { return vsyncCount > 0; }
void Application::SetVSync(bool on) { vsyncCount = on ? 1 : 0; }
int Application::vSyncCount() { return vsyncCount; }
void Application::SetVSyncCount(int count) { vsyncCount = count < 0 ? 0 : count; }

}  // namespace engine
