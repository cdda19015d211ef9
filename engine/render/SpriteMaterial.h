#pragma once
// How a sprite's pixels meet what is behind them.
//   Default   alpha blending
//   Flash     the sprite's silhouette in white (its alpha kept), alpha blended: hit flashes
//   Additive  colours added to what is behind: glows, lasers, sparks
//   Opaque    replaces what is behind, alpha ignored: art with no transparent pixel, such as
//             a background's base layer (nothing behind it is read, so it is the
//             cheapest to fill)

#include "engine/core/Reflection.h"

namespace engine {

enum class SpriteMaterial { Default = 0, Flash = 1, Additive = 2, Opaque = 3 };

}  // namespace engine

SL_ENUM(engine::SpriteMaterial, {"Default", 0}, {"Flash", 1}, {"Additive", 2}, {"Opaque", 3})
