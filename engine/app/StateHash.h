#pragma once
// The end state of a run in a few lines, to tell at a glance whether two runs ended the
// same (--state-hash): one hash over every object of the loaded scenes with all their
// reflected fields and state (as the scene dump writes them; objects marked dontSave
// left out), the game clock, the random generator's state and the saved store.
//
//   state-hash 5be0b2f1a04c9d37 frame 3600 objects 412
//   store Coins=12 NotFirstTime="true" highScore0=370

#include "engine/storage/PrefValue.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct StateSummary {
    std::string hash;  // sixteen hex digits
    int64_t frame = 0;
    size_t objects = 0;
    std::vector<std::pair<std::string, PrefValue>> store;  // in key order
};

StateSummary SummarizeState();
// The two lines above, each ending in a newline.
std::string FormatStateSummary(const StateSummary& summary);

}  // namespace engine
