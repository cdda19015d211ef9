#pragma once
// Sprite: a rectangle of an image with a pivot and a pixels-per-unit scale. Loaded from
// an SVG or PNG file under the data folder.
//
// Data paths:
//   "sprites/ship.svg"          the whole image
//   "sprites/sheet.png#engine"  the sub-sprite "engine" of the image's sidecar file
//
// Sidecar "<image>.meta.json" (optional; "sprites/sheet.png.meta.json"):
//   { "pixelsPerUnit": 100,              // image pixels per world unit (default 100)
//     "pivot": [0.5, 0.5],               // default pivot (default the centre)
//     "sprites": {                       // named sub-sprites (optional)
//       "engine": { "rect": [0, 32, 16, 16], "pivot": [0.5, 0] } },
//     "regions": [[12, 40, 6, 6], ...] } // where the whole image has content (optional)
// `rect` is [x, y, width, height] in pixels of the image's natural size, x to the right
// and y down from the image's top-left corner (as image editors show it). `pivot` is a
// fraction of the rectangle from its bottom-left corner, y up: [0, 0] is the bottom-left
// corner, [0.5, 0.5] the centre. The pivot sits at the renderer's position.
//
// Several sub-sprites of one image share one decoded image and so batch together.
//
// `regions` (of the whole image only) are rectangles [x, y, width, height] like `rect`
// outside which the image is fully transparent. Large art that is mostly empty, such as a
// star layer, lists them so that renderers draw only those parts: the empty rest would
// cost fill for nothing.

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/TextureSource.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Texture coordinates of a rectangle: fractions of the source, (u0, v0) top-left.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct Sprite {
    static constexpr const char* kAssetKind = "sprite";
    // `fullPath` may end in "#name" to pick a sub-sprite of the sidecar file.
    static std::shared_ptr<Sprite> LoadFromFile(const std::string& fullPath, std::string& error);
    // A sprite over an image made in code; `rect` empty means the whole image.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const TextureSource> texture, std::string name,
                                          PixelRect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f);

    std::string name;  // the file's stem, or the sub-sprite's name
    PixelRect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;
    std::shared_ptr<const TextureSource> texture;
    std::vector<PixelRect> regions;  // empty: draw the whole rectangle

    // Size in world units at scale 1.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The local box drawn around the pivot (z extent 0).
    Bounds bounds() const;
    UvRect uv() const;
};

}  // namespace engine
