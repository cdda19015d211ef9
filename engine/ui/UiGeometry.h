#pragma once
// Small geometry helpers of the UI: screen quads from corner lists.

#include "engine/ui/Rect.h"

namespace engine {

// The axis-aligned box around four corners.
Rect BoundsOf(const Vector2 (&corners)[4]);
// Inside a convex quad given corner by corner (either winding); edges count as inside, a
// quad of no area holds nothing.
bool QuadContains(const Vector2 (&corners)[4], Vector2 p);

}  // namespace engine
