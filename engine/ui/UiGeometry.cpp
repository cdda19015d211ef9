/*
 * Bounding box and point test for screen quads, both worked out directly from the four corners.
 */
#include "engine/ui/UiGeometry.h"

#include <cmath>

namespace engine {

Rect BoundsOf(const Vector2 (&corners)[4]) {
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Rect::FromMinMax(lo, hi);
}

bool QuadContains(const Vector2 (&corners)[4], Vector2 p) {
    // A quad of no area (a rectangle of zero width or height) holds nothing.
    const Vector2 d1 = corners[2] - corners[0], d2 = corners[3] - corners[1];
    // The cross product of the diagonals is twice the area: for a unit square, (1,1) and (-1,1)
    // give 2.
    if (std::fabs(d1.x * d2.y - d1.y * d2.x) < 1e-6f) return false;
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // The sign tells on which side of edge a-b the point lies. A point on the edge's line
        // gives 0 and sets neither flag, so edges count as inside, and either winding works
        // because only mixed signs reject.
        anyPositive |= cross > 0;
        anyNegative |= cross < 0;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace engine
