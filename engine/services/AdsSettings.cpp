/*
 * Reads the ad settings file over the struct's defaults, then lays the command line's overrides
 * over the network part, so the command line wins. Problems in the file are reported one by one
 * and reading goes on, while a bad override spec is dropped as a whole. Both paths spell out the
 * same ranges, which have to be changed together.
 */
#include "engine/services/AdsSettings.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceOptions.h"
#include "engine/services/SettingsFile.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

// The whole text must be one finite number: "2s" fails because p stops before the end, "" fails
// with an error code, and "inf" parses but is refused.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// With all false, the two Max keys end up as null and are reported as unknown, just like a
// misspelt key.
void ReadIdentifiers(SettingsFile& f, const std::string& at, AdIdentifiers& ids, bool all) {
    const nlohmann::json* o = f.Object(at);
    if (!o) return;
    for (const auto& [key, value] : o->items()) {
        std::string* field = key == "Android_GoogleAppID"   ? &ids.Android_GoogleAppID
                             : key == "AdmobRewardedUnitId" ? &ids.AdmobRewardedUnitId
                             : !all                         ? nullptr
                             : key == "MaxSdkKey"           ? &ids.MaxSdkKey
                             : key == "MaxRewardedAdUnitId" ? &ids.MaxRewardedAdUnitId
                                                            : nullptr;
        if (!field) {
            f.Error(at + "/" + key, "unknown identifier");
            continue;
        }
        f.String(at + "/" + key, *field);
    }
}

}  // namespace

// Works on a copy that is stored after the last entry, so "fill=0.5,video=0" changes nothing:
// video is below 0.1, and fill was set in the copy alone. Empty entries are skipped, and a
// repeated key keeps its last value.
bool AdsSettings::ApplyOverrides(const std::string& spec, LocalAdSettings& s, std::string& error) {
    LocalAdSettings out = s;
    std::stringstream in(spec);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) continue;
        const size_t eq = item.find('=');
        const std::string key = item.substr(0, eq);
        // An entry without "=" gets an empty value, which is neither a number nor an error name,
        // so it is refused below.
        const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        double number = 0;
        const bool isNumber = ParseNumber(value, number);
        if (key == "fail") {
            if (!AdErrorFromName(value, out.fail)) {
                error = "unknown error code '" + value + "' (NO_FILL, NETWORK_ERROR, NETWORK_TIMEOUT, ...)";
                return false;
            }
        } else if (key == "fill" && isNumber && number >= 0 && number <= 1) {
            out.fill = number;
        } else if ((key == "latency" || key == "init") && isNumber && number >= 0 && number <= 600) {
            (key == "latency" ? out.latency : out.init) = number;
        } else if (key == "video" && isNumber && number >= 0.1 && number <= 600) {
            out.video = number;
        } else if (key == "seed" && isNumber && number >= 0 && number <= 4294967295.0) {
            // The range check keeps this cast defined; a fraction is cut, so 2.9 gives seed 2.
            out.seed = static_cast<uint32_t>(number);
        } else {
            error = "'" + item + "': expected fill=0..1, latency=S, fail=CODE, init=S, video=S or seed=N";
            return false;
        }
    }
    s = out;
    return true;
}

AdsSettings AdsSettings::Load() {
    AdsSettings s;
    SettingsFile f("settings/ads.json", {"network", "identifiers", "testIdentifiers"});
    if (const nlohmann::json* n = f.Object("/network")) {
        for (const auto& [key, value] : n->items())
            if (key != "fill" && key != "latency" && key != "fail" && key != "init" && key != "video" &&
                key != "seed")
                f.Error("/network/" + key, "unknown setting");
        f.Number("/network/fill", s.network.fill, 0, 1);
        f.Number("/network/latency", s.network.latency, 0, 600);
        f.Number("/network/init", s.network.init, 0, 600);
        f.Number("/network/video", s.network.video, 0.1, 600);
        double seed = s.network.seed;
        f.Number("/network/seed", seed, 0, 4294967295.0);
        s.network.seed = static_cast<uint32_t>(seed);
        std::string fail;
        f.String("/network/fail", fail);
        // AdErrorFromName writes its result on a match alone, so an unknown name leaves the
        // default code in place.
        if (!fail.empty() && !AdErrorFromName(fail, s.network.fail))
            f.Error("/network/fail", "unknown error code '" + fail + "'");
    }
    ReadIdentifiers(f, "/identifiers", s.identifiers, true);
    ReadIdentifiers(f, "/testIdentifiers", s.testIdentifiers, false);
    std::string error;
    if (!ApplyOverrides(ServiceOptions::current().ads, s.network, error)) Log::Error("--ads: {}", error);
    return s;
}

}  // namespace engine
