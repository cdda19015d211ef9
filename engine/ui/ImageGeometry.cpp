/*
 * Turns a fill setting into triangles in the unit square that stands for the rectangle.
 * BuildImageMesh picks the shape: a quad for a whole or straight fill, a fan around the centre for
 * a partial radial one. The helpers write straight into the caller's fixed arrays and set both
 * counts, so one mesh can be filled again and again.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void AddQuad(ImageMesh& mesh, Vector2 lo, Vector2 hi) {
    mesh.points[0] = {lo.x, lo.y};
    mesh.points[1] = {hi.x, lo.y};
    mesh.points[2] = {hi.x, hi.y};
    mesh.points[3] = {lo.x, hi.y};
    constexpr uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    std::copy(std::begin(quad), std::end(quad), mesh.indices);
    mesh.vertexCount = 4;
    mesh.indexCount = 6;
}

// The point where the ray from the centre at `degrees` leaves the square [-1, 1]²,
// in normalised rectangle coordinates.
Vector2 EdgePoint(float degrees) {
    const float r = degrees * kDeg2Rad;
    const Vector2 d(std::cos(r), std::sin(r));
    // Dividing by the larger component pushes the unit vector out to the square: 45° gives (0.71,
    // 0.71), then (1, 1), the top-right corner. The divisor is at least about 0.71, so it cannot
    // be zero.
    const Vector2 onSquare = d / std::max(std::fabs(d.x), std::fabs(d.y));
    return (onSquare + Vector2(1.f)) * 0.5f;
}

void AddRadial(ImageMesh& mesh, int origin, float amount, bool clockwise) {
    constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float turn = clockwise ? -1.f : 1.f;
    const float sweep = amount * 360.f;
    // The corners (at 45° + k·90°) passed on the way, by distance travelled.
    float passed[4];
    int passedCount = 0;
    for (int k = 0; k < 4; ++k) {
        // Adding 720 keeps the argument positive in both directions, as fmod would otherwise
        // return negative distances.
        const float travel = std::fmod(((45.f + 90.f * static_cast<float>(k)) - start) * turn + 720.f, 360.f);
        // A corner exactly at the end of the sweep is left out because the end point covers it.
        // Clockwise from the bottom, an amount of 0.375 sweeps 135°: the corner at 45° is kept,
        // the one at 135° becomes the end point.
        if (travel >= sweep) continue;
        int at = passedCount++;
        for (; at > 0 && passed[at - 1] > travel; --at) passed[at] = passed[at - 1];
        passed[at] = travel;
    }

    mesh.points[0] = {0.5f, 0.5f};
    int n = 1;
    mesh.points[n++] = EdgePoint(start);
    for (int i = 0; i < passedCount; ++i) mesh.points[n++] = EdgePoint(start + turn * passed[i]);
    mesh.points[n++] = EdgePoint(start + turn * sweep);
    mesh.vertexCount = n;
    mesh.indexCount = 0;
    for (int i = 1; i + 1 < n; ++i) {
        mesh.indices[mesh.indexCount++] = 0;
        mesh.indices[mesh.indexCount++] = static_cast<uint32_t>(i);
        mesh.indices[mesh.indexCount++] = static_cast<uint32_t>(i + 1);
    }
}

}  // namespace

void BuildImageMesh(const ImageFill& fill, ImageMesh& mesh) {
    mesh.vertexCount = mesh.indexCount = 0;
    if (fill.type == ImageType::Simple) return AddQuad(mesh, {0, 0}, {1, 1});
    const float f = Clamp01(fill.amount);
    if (f <= 0) return;
    switch (fill.method) {
        case FillMethod::Horizontal:
            return fill.origin == 1 ? AddQuad(mesh, {1 - f, 0}, {1, 1}) : AddQuad(mesh, {0, 0}, {f, 1});
        case FillMethod::Vertical:
            return fill.origin == 1 ? AddQuad(mesh, {0, 1 - f}, {1, 1}) : AddQuad(mesh, {0, 0}, {1, f});
        case FillMethod::Radial360:
            // A full turn would start and end on the same edge point, so the plain quad replaces
            // the fan.
            if (f >= 1) return AddQuad(mesh, {0, 0}, {1, 1});
            return AddRadial(mesh, fill.origin, f, fill.clockwise);
    }
}

}  // namespace engine
