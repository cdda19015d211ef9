#include "engine/app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace engine {

std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App app{"Starlance: a space shoot-'em-up"};
    app.add_flag("--headless", o.headless, "Run without a window or sound card, with a fixed frame delta");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::PositiveNumber);
    app.add_option("--seconds", o.seconds, "Stop after S seconds of unscaled time")->check(CLI::PositiveNumber);
    app.add_option("--scene", o.scene, "Start in this scene (number or name)");
    app.add_option("--data", o.dataDir, "The data folder")->check(CLI::ExistingDirectory);
    app.add_option("--save-dir", o.saveDir, "Where the saved store lives");
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_option("--dump-json", o.dumpJson, "At exit, write the scene tree as JSON to FILE (- for stdout)");
    app.add_flag("--validate", o.validate, "Check every scene and template under the data folder, then exit");
    app.add_option("--input", o.inputFile, "Play recorded or scripted input from FILE")->check(CLI::ExistingFile);
    app.add_option("--record", o.recordFile, "Record this session's input to FILE");
    app.add_option("--screenshot", o.screenshotFile, "Write a frame as PNG to FILE");
    app.add_option("--screenshot-at", o.screenshotAt, "When to take the screenshot (seconds)")->check(CLI::NonNegativeNumber);
    app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--fps", o.headlessFps, "Frames per second of a headless run")->check(CLI::Range(1, 1000));
    app.add_flag("--verbose", o.verbose, "Print information lines too");
    app.add_option("--stress", o.stress, "Load of the stress scene: ENEMIES,BULLETS,PARTICLES");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    }
    return o;
}

std::string DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/starlance";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/starlance";
    return "save";
}

}  // namespace engine
