#pragma once
// Plane geometry for building collider shapes: areas, convexity and splitting a simple
// polygon into convex pieces small enough for the physics library.

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

// Positive for counter-clockwise points.
float SignedArea(std::span<const Vector2> points);

// Convex (either winding), no two points closer than minFeature, and not flatter than
// minFeature across: a shape the physics library accepts as it is.
bool IsSolidConvex(std::span<const Vector2> points, float minFeature);

// Splits a simple polygon (either winding, convex or not) into convex pieces of at most
// maxVertices points each. Returns false with the reason for fewer than three distinct
// points, no area or crossing edges.
bool SplitIntoConvex(std::span<const Vector2> points, int maxVertices,
                     std::vector<std::vector<Vector2>>& pieces, std::string& error);

}  // namespace engine
