#pragma once
// The project's physics settings, read from a JSON file:
//
//   {
//     "gravity": [0, -9.81],
//     "queriesHitTriggers": true,        ray casts and overlap tests see triggers
//     "queriesStartInColliders": true,   a ray starting inside a collider hits it
//     "layers": {"8": "Player", "9": "Enemy"},
//     "ignore": [["Player", "PlayerBullet"], [9, 10]]
//   }
//
// Every member is optional; // and /* */ comments are allowed. Layer names go into engine::Layers as the file
// is read; the pairs under "ignore" name layers (by name or number) that never collide.

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct PhysicsSettings {
    Vector2 gravity{0, -9.81f};
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    std::vector<std::pair<int, int>> ignoredLayerPairs;

    // Each bad entry is logged as an error naming the file and its JSON path and is
    // skipped; the rest is kept. `ok` (when given) tells whether all was well.
    static PhysicsSettings Load(const std::string& path, bool* ok = nullptr);
    // `source` names the file in error messages.
    static PhysicsSettings Parse(const nlohmann::json& j, const std::string& source, bool* ok = nullptr);
};

}  // namespace engine
