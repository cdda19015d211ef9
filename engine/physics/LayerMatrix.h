#pragma once
// Which object layers collide with which: a symmetric 32 x 32 matrix of flags, all
// colliding by default.

#include "engine/core/Layers.h"

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    // Layers outside 0..31 are refused with a logged error.
    void Ignore(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;
    bool Collides(int a, int b) const { return !Ignored(a, b); }
    void Reset() { ignored_.fill(0); }

private:
    std::array<uint32_t, Layers::kCount> ignored_{};
};

// True when the layer's bit is in the mask. An object on a layer outside 0..31 is only
// found by a query of every layer.
inline bool LayerInMask(uint32_t mask, int layer) {
    if (layer < 0 || layer >= Layers::kCount) return mask == 0xFFFFFFFFu;
    return (mask >> layer) & 1u;
}

}  // namespace engine
