/*
 * Turns the command line into an Options value, or into an exit code when the run should not go
 * on. Values are checked while CLI11 parses, by its own validators or by the stricter number
 * readers here, so a bad one ends the parse with a message. The folder for saved data is worked
 * out apart from the parse, from the environment.
 */
#include "engine/app/Options.h"

#include "engine/services/AdsSettings.h"
#include "engine/services/HttpClient.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace engine {
namespace {

// CLI11's own number checks let "nan" through, read a frame count past the largest
// 64-bit number as that number, and print their bounds with all 309 digits of the
// largest double. These read the whole text and say what the option wants.

bool ReadAll(std::string_view text, auto& value) {
    // from_chars skips no leading blanks and stops at the first character that does not fit, so
    // comparing `stop` with the end refuses "12x" and " 12" as well as an empty text.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

CLI::Validator Seconds(bool zeroAllowed) {
    // The validator outlives this call, so the lambda holds its own copy of the wording.
    const std::string wanted = zeroAllowed ? "seconds of 0 or more" : "seconds above 0";
    return CLI::Validator(
        [zeroAllowed, wanted](std::string& text) -> std::string {
            double s = 0;
            // from_chars reads "inf" and "nan" as numbers without an error; isfinite() is what
            // turns them away.
            const bool ok = ReadAll(text, s) && std::isfinite(s) && (zeroAllowed ? s >= 0 : s > 0);
            return ok ? "" : fmt::format("expected {}, got '{}'", wanted, text);
        },
        zeroAllowed ? "SECONDS >= 0" : "SECONDS > 0");
}

CLI::Validator FrameCount() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            int64_t n = 0;
            // A number too large for int64_t comes back from from_chars as an error, so it is
            // refused and not cut down to the largest count.
            if (ReadAll(text, n) && n >= 1) {
                text = std::to_string(n);  // CLI11 would read a leading 0 as octal
                return "";
            }
            return fmt::format("expected a whole number of frames from 1 to {}, got '{}'",
                               std::numeric_limits<int64_t>::max(), text);
        },
        "FRAMES >= 1");
}

}  // namespace

std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App app{"Starlance: a space shoot-'em-up"};
    app.add_flag("--headless", o.headless, "Run without a window or sound card, with a fixed frame delta");
    // transform() keeps the text the validator rewrote, where check() would drop the change: "010"
    // then means ten frames, not eight.
    app.add_option("--frames", o.frames, "Stop after N frames")->transform(FrameCount());
    app.add_option("--seconds", o.seconds, "Stop after S seconds of unscaled time")->check(Seconds(false));
    app.add_option("--scene", o.scene, "Start in this scene (number or name)");
    app.add_option("--data", o.dataDir, "The data folder")->check(CLI::ExistingDirectory);
    app.add_option("--save-dir", o.saveDir, "Where the saved store lives");
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_option("--dump-json", o.dumpJson, "At exit, write the scene tree as JSON to FILE (- for stdout)");
    app.add_flag("--validate", o.validate, "Check every scene and template under the data folder, then exit");
    CLI::Option* input = app.add_option("--input", o.inputFile, "Play recorded or scripted input from FILE")
                             ->check(CLI::ExistingFile);
    app.add_flag("--autoplay", o.autoplay,
                 "The autoplay pilot flies the ship and presses the panels' buttons, through touch input")
        ->excludes(input);
    app.add_flag("--state-hash", o.stateHash,
                 "At exit, print a hash of every object's state, the frame and the saved store");
    app.add_option("--record", o.recordFile, "Record this session's input to FILE");
    app.add_option("--screenshot", o.screenshotFile, "Write a frame as PNG to FILE");
    app.add_option("--screenshot-at", o.screenshotAt, "When to take the screenshot (seconds)")
        ->check(Seconds(true));
    app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 8192));
    // The option is kept so that its count can be read after the parse: an explicit --fps 60 looks
    // the same as the default in headlessFps alone.
    CLI::Option* fps =
        app.add_option("--fps", o.headlessFps,
                       "Frames per second of a headless run, and of a window that records or replays")
            ->check(CLI::Range(1, 1000));
    app.add_flag("--verbose", o.verbose, "Print information lines too");
    app.add_option("--remote-config", o.remoteConfigUrl, "Fetch the remote configuration from URL")
        ->check([](const std::string& url) { return CheckAddress(url); });
    app.add_option("--ads", o.ads, "Local ad network settings: fill=0..1,latency=S,fail=CODE,init=S,video=S")
        ->check([](const std::string& spec) {
            // The overrides are applied to throwaway settings just to find errors; `o.ads` keeps
            // the text itself, to be applied later. To CLI11 an empty result means the value is
            // accepted.
            LocalAdSettings s;
            std::string error;
            return AdsSettings::ApplyOverrides(spec, s, error) ? std::string() : error;
        });
    app.add_option("--stress", o.stress, "Load of the stress scene: ENEMIES,BULLETS,PARTICLES");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help also arrives here as a ParseError; exit() prints the help or the error message
        // and gives the matching exit code.
        exitCode = app.exit(e);
        return std::nullopt;
    }
    o.fpsGiven = fps->count() > 0;
    return o;
}

std::string DefaultSaveDir() {
    // A variable that is set but empty counts as unset, otherwise the path would start at the root
    // folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/starlance";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/starlance";
    return "save";
}

}  // namespace engine
