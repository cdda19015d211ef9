#pragma once
// What the command line asks the application to do.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;  // stop after this many frames
    std::optional<double> seconds;  // stop after this much unscaled time
    std::string scene;              // number or name; "" = the project's start scene
    std::string dataDir = "data";
    std::string saveDir;  // "" = the platform's user data folder
    std::optional<uint32_t> seed;
    std::string dumpJson;  // file, or "-" for standard output
    bool validate = false;
    std::string inputFile;   // recorded or scripted input to play
    std::string recordFile;  // where to record this session's input
    std::string screenshotFile;
    double screenshotAt = 0;
    int width = 540;
    int height = 960;
    int headlessFps = 60;
    bool fpsGiven = false;   // --fps was on the command line
    bool autoplay = false;   // the project's pilot flies the game (no --input with it)
    bool stateHash = false;  // at exit, print the end state's hash and the store
    bool verbose = false;
    std::string remoteConfigUrl;  // replaces the remote configuration's address
    std::string ads;              // overrides of the local ad network ("fill=0.5,latency=2")
    std::string stress;           // "ENEMIES,BULLETS,PARTICLES" for the stress scene
};

// Parses argv; on --help or an error prints the message and returns the exit code in
// `exitCode` (nothing returned).
std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode);

// $XDG_DATA_HOME/starlance, else ~/.local/share/starlance, else ./save.
std::string DefaultSaveDir();

}  // namespace engine
