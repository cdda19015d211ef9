/*
 * Stores one mask per layer, where a set bit marks a layer it ignores.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
bool ValidLayer(int l) {
    return l >= 0 && l < Layers::kCount;
}
}  // namespace

void LayerMatrix::Ignore(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("Layer collision between {} and {} not changed: layers run from 0 to {}", a, b,
                   Layers::kCount - 1);
        return;
    }
    // Both rows are written to keep the matrix symmetric: layers 8 and 9 use bit 9 in row 8 and
    // bit 8 in row 9.
    if (ignore) {
        ignored_[a] |= 1u << b;
        ignored_[b] |= 1u << a;
    } else {
        ignored_[a] &= ~(1u << b);
        ignored_[b] &= ~(1u << a);
    }
}

bool LayerMatrix::Ignored(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (ignored_[a] >> b) & 1u;
}

}  // namespace engine
