#pragma once
// RectMask: clips what its object's children draw, and where they can be hit, to its own
// rectangle (its on-screen bounding box). Nested masks clip to their overlap. A scroll
// view's viewport carries one.

#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask final : public UIBehaviour {
    SL_COMPONENT(RectMask, UIBehaviour)
};

}  // namespace engine
