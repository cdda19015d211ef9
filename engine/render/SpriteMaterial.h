#pragma once
// How a sprite's pixels meet what is behind them.
//   Default   alpha blending
//   Flash     the sprite's silhouette in white (its alpha kept), alpha blended: hit flashes
//   Additive  colours added to what is behind: glows, lasers, sparks

#include "engine/core/Reflection.h"

namespace engine {

enum class SpriteMaterial { Default = 0, Flash = 1, Additive = 2 };

}  // namespace engine

SL_ENUM(engine::SpriteMaterial, {"Default", 0}, {"Flash", 1}, {"Additive", 2})
