#pragma once
// The application: command line, window or headless run, the main loop, quit.

#include "engine/app/Options.h"

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform {
    LinuxPlayer = 13,
    WindowsPlayer = 2,
    OSXPlayer = 1,
    Android = 11,
    IPhonePlayer = 8,
    WebGLPlayer = 17
};

class Application {
public:
    // Runs the game as the command line asks; returns the process exit code.
    static int Main(int argc, char** argv);
    static int Run(const Options& options);
    // The options of the run under way (the defaults outside one).
    static const Options& options();

    // Ends the main loop after this frame.
    static void Quit();
    static bool quitRequested();
    static bool isHeadless();
    static RuntimePlatform platform();
    // Opens a web address in the system browser (never through a shell). Only http(s).
    static bool OpenURL(const std::string& url);
    // Where OpenURL hands the web addresses it would open instead of the browser (tests);
    // an empty handler restores the browser.
    static void SetUrlHandler(std::function<void(const std::string&)> handler);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);  // -1: as fast as vertical sync allows
    static bool vSync();
    static void SetVSync(bool on);
    // Display refreshes per frame: 0 no vertical sync, 1 every refresh. The window can
    // only sync on every refresh, so any count above 0 syncs on every one.
    static int vSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace engine
