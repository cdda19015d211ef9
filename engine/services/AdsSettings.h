#pragma once
// The advertising settings of a run, from settings/ads.json under the data folder:
//
//   {
//     "network": {"fill": 1, "latency": 1.5, "fail": "NO_FILL", "init": 0.5, "video": 5},
//     "identifiers": {"Android_GoogleAppID": "…", "AdmobRewardedUnitId": "…",
//                     "MaxSdkKey": "…", "MaxRewardedAdUnitId": "…"},
//     "testIdentifiers": {"Android_GoogleAppID": "…", "AdmobRewardedUnitId": "…"}
//   }
//
// "network" drives the local rewarded-video network that stands in for both advertising
// networks where they have no SDK (desktop, browser): the share of loads that find a
// video, seconds from a load to its answer, the error code of a load that finds none,
// seconds to initialise, and the length of a video. The command line overrides it with
// `--ads fill=0.5,latency=2,fail=NO_FILL` (also init=, video=, seed=). The identifiers
// are secrets of the build: they live here, not in code, and are never logged in full.

#include "engine/services/AdNetwork.h"

#include <cstdint>
#include <string>

namespace engine {

struct LocalAdSettings {
    double fill = 1;
    double latency = 1;
    AdError fail = AdError::NoFill;
    double init = 0.5;
    double video = 5;
    uint32_t seed = 1;
};

struct AdIdentifiers {
    std::string Android_GoogleAppID, AdmobRewardedUnitId, MaxSdkKey, MaxRewardedAdUnitId;
};

struct AdsSettings {
    LocalAdSettings network;
    AdIdentifiers identifiers;
    AdIdentifiers testIdentifiers;  // the first network's published test ids (two of the four)

    // The file, then the command line's overrides (ServiceOptions::ads; an error there
    // is logged and that override skipped).
    static AdsSettings Load();
    // Applies "key=value,key=value"; on a bad entry returns false with `error` set and
    // leaves `s` as it was.
    static bool ApplyOverrides(const std::string& spec, LocalAdSettings& s, std::string& error);
};

}  // namespace engine
