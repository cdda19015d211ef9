/*
 * Turns an outline into convex pieces and judges whether a point set is a usable convex shape.
 * SplitIntoConvex leads through the helpers: it welds near-duplicates, makes the winding
 * counter-clockwise, drops collinear points and rejects crossing edges, then fans a convex outline
 * or clips ears off a concave one. The order matters, as the convexity and ear tests read a left
 * turn as an outward corner.
 */
#include "engine/physics/PolygonMath.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kWeld = 1e-5f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, c - b);
}

// Consecutive duplicates and the repeated closing point go.
std::vector<Vector2> Welded(std::span<const Vector2> points) {
    std::vector<Vector2> out;
    for (Vector2 p : points)
        if (out.empty() || glm::distance(out.back(), p) > kWeld) out.push_back(p);
    while (out.size() > 1 && glm::distance(out.front(), out.back()) <= kWeld) out.pop_back();
    return out;
}

// Removes points where the outline runs straight on. The limit grows with both edge lengths, so it
// bounds the sine of the bend. After an erase i stays, because the next point has moved into its
// place.
void DropCollinear(std::vector<Vector2>& pts) {
    for (size_t i = 0; pts.size() > 3 && i < pts.size();) {
        const Vector2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
        const float scale = glm::length(b - a) * glm::length(c - b);
        if (std::fabs(Turn(a, b, c)) <= 1e-6f * scale) {
            pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    const float t = Cross(b - a, c - a);
    if (std::fabs(t) <= 1e-9f) return 0;
    return t > 0 ? 1 : -1;
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Differing sides on both tests mean a crossing or a touch. Collinear segments give 0 four times
// and need the range checks: (0,0)-(2,0) and (1,0)-(3,0) meet because (1,0) lies within the first.
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d), o3 = Orientation(c, d, a),
              o4 = Orientation(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) ||
           (o3 == 0 && OnSegment(c, d, a)) || (o4 == 0 && OnSegment(c, d, b));
}

bool IsSimple(const std::vector<Vector2>& pts) {
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (!adjacent && SegmentsMeet(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return false;
        }
    return true;
}

// Left turns alone also fit a five-pointed star drawn in one stroke, so IsSimple has to pass
// first.
bool IsConvexCcw(const std::vector<Vector2>& pts) {
    for (size_t i = 0; i < pts.size(); ++i)
        if (Turn(pts[i], pts[(i + 1) % pts.size()], pts[(i + 2) % pts.size()]) <= 0) return false;
    return true;
}

// Pieces share pts[0] and the diagonal between them. With 10 points and maxVertices 8 they are 0
// to 7 and then 0, 7, 8, 9. maxVertices has to be at least 3, or i would not advance.
void FanSplit(const std::vector<Vector2>& pts, int maxVertices, std::vector<std::vector<Vector2>>& pieces) {
    const size_t n = pts.size();
    for (size_t i = 1; i + 1 < n;) {
        const size_t last = std::min(i + static_cast<size_t>(maxVertices) - 2, n - 1);
        std::vector<Vector2>& piece = pieces.emplace_back();
        piece.push_back(pts[0]);
        for (size_t k = i; k <= last; ++k) piece.push_back(pts[k]);
        i = last;
    }
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// k is a position in ring, which holds the indices of the points not yet cut off. A corner is an
// ear if it bends left and no other remaining point lies in or on its triangle.
bool IsEar(const std::vector<Vector2>& pts, const std::vector<size_t>& ring, size_t k) {
    const size_t n = ring.size();
    const Vector2 a = pts[ring[(k + n - 1) % n]], b = pts[ring[k]], c = pts[ring[(k + 1) % n]];
    if (Turn(a, b, c) <= 0) return false;
    for (size_t m = 0; m < n; ++m) {
        if (m == k || m == (k + 1) % n || m == (k + n - 1) % n) continue;
        if (InTriangle(pts[ring[m]], a, b, c)) return false;
    }
    return true;
}

// Cuts one triangle per round, so n points give n - 2 pieces: an L of 6 points becomes 4
// triangles. When no ear is left it returns false with the earlier triangles still in pieces,
// which the caller clears.
bool EarClip(const std::vector<Vector2>& pts, std::vector<std::vector<Vector2>>& pieces) {
    std::vector<size_t> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    while (ring.size() > 3) {
        size_t k = 0;
        while (k < ring.size() && !IsEar(pts, ring, k)) ++k;
        if (k == ring.size()) return false;
        const size_t n = ring.size();
        pieces.push_back({pts[ring[(k + n - 1) % n]], pts[ring[k]], pts[ring[(k + 1) % n]]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
    }
    pieces.push_back({pts[ring[0]], pts[ring[1]], pts[ring[2]]});
    return true;
}

}  // namespace

float SignedArea(std::span<const Vector2> points) {
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i) twice += Cross(points[i], points[(i + 1) % points.size()]);
    return twice * 0.5f;
}

bool IsSolidConvex(std::span<const Vector2> points, float minFeature) {
    const size_t n = points.size();
    if (n < 3) return false;
    float diameter = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const float d = glm::distance(points[i], points[j]);
            if (d < minFeature) return false;
            diameter = std::max(diameter, d);
        }
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float t = Turn(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        const int s = t > 0 ? 1 : (t < 0 ? -1 : 0);
        if (s != 0 && sign != 0 && s != sign) return false;
        if (s != 0) sign = s;
    }
    // Twice the area over the diameter estimates the width. A triangle with base 2 and height
    // 0.004 gives 0.008 / 2 = 0.004, below a minFeature of 0.005, and is refused.
    return 2.f * std::fabs(SignedArea(points)) / diameter >= minFeature;
}

bool SplitIntoConvex(std::span<const Vector2> points, int maxVertices,
                     std::vector<std::vector<Vector2>>& pieces, std::string& error) {
    pieces.clear();
    std::vector<Vector2> pts = Welded(points);
    if (pts.size() < 3) {
        error = "a polygon needs at least three distinct points";
        return false;
    }
    const float area = SignedArea(pts);
    if (std::fabs(area) < 1e-9f) {
        error = "the points enclose no area";
        return false;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
    // A point left on a straight edge would fail the strict test in IsConvexCcw and send a convex
    // outline to ear clipping.
    DropCollinear(pts);
    if (!IsSimple(pts)) {
        error = "the polygon's edges cross each other";
        return false;
    }
    if (IsConvexCcw(pts)) {
        FanSplit(pts, maxVertices, pieces);
        return true;
    }
    if (!EarClip(pts, pieces)) {
        pieces.clear();
        error = "the polygon could not be split into convex pieces";
        return false;
    }
    return true;
}

}  // namespace engine
