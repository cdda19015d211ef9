#pragma once
// Reads the sidecar "<image>.meta.json" of a sprite image (format in Sprite.h).

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SpriteMeta {
    struct Entry {
        PixelRect rect;
        std::optional<Vector2> pivot;
    };
    float pixelsPerUnit = 100.f;
    Vector2 pivot{0.5f, 0.5f};
    std::map<std::string, Entry> sprites;
    std::vector<PixelRect> regions;
};

// No file is not an error: the defaults apply. A file that does not parse or holds a
// wrong value gives "<file>: <json path>: <problem>" in `error`.
std::optional<SpriteMeta> ReadSpriteMeta(const std::string& metaPath, std::string& error);

}  // namespace engine
