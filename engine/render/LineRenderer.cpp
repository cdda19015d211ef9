/*
 * Draws a line through points as a row of textured quads. BuildStations() turns the points into
 * world positions, each with its distance along the line and a sideways offset; DrawSegment() then
 * spans each pair of neighbours and cuts it where the texture repeats. Both steps share stations_,
 * and DrawSegment() reads the total length from its last entry, so the stations must be built
 * first. bounds() works from the points alone and can be called before any drawing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

SL_REFLECT(LineRenderer) {
    t.Field("points", &LineRenderer::points);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("color", &LineRenderer::color);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
    t.Field("texture", &LineRenderer::texture);
    t.Field("textureMode", &LineRenderer::textureMode);
    t.Field("textureScale", &LineRenderer::textureScale);
    t.Field("material", &LineRenderer::material);
}

namespace {

constexpr float kMaxRepeats = 1024.f;
constexpr float kMinMiterCos = 0.25f;  // a sharp corner's mitre reaches at most 4 half-widths

// A quarter turn counter-clockwise: (1, 0) gives (0, 1), the left side of the direction of travel.
Vector3 Perpendicular(const Vector2& d) {
    return {-d.y, d.x, 0};
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    points.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '{}': position {} is outside the {} points", name(), index,
                   positionCount());
        return;
    }
    points[static_cast<size_t>(index)] = position;
}

// An index out of range gives the origin without logging, unlike SetPosition().
Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {0, 0, 0};
    return points[static_cast<size_t>(index)];
}

// Needs two passes: the width at a station depends on its share of the total length, which is
// known only after the first.
bool LineRenderer::BuildStations() {
    stations_.clear();
    const Matrix4& m = transform()->localToWorldMatrix();
    float along = 0;
    for (const Vector3& p : points) {
        const Vector3 world = useWorldSpace ? p : Vector3(m * Vector4(p, 1.f));
        // Only x and y count, as the strip is flat: (0, 0, 0) and (3, 4, 9) are 5 apart.
        if (!stations_.empty()) along += glm::length(Vector2(world - stations_.back().point));
        stations_.push_back({world, {0, 0, 0}, along});
    }
    // Past this point the total is positive, so the divisions by it here and while drawing are
    // defined.
    if (along <= 0) return false;
    const size_t n = stations_.size();
    Vector2 previous(0, 0);  // direction of the last segment with length
    for (size_t i = 0; i < n; ++i) {
        Vector2 next = previous;
        // Looks past repeated points for the next one that gives a direction. The last station
        // finds none and keeps the incoming direction, which ends the strip square.
        for (size_t k = i + 1; k < n; ++k) {
            const Vector2 d(stations_[k].point - stations_[i].point);
            if (glm::length(d) > 1e-6f) {
                next = glm::normalize(d);
                break;
            }
        }
        // The first station has no incoming segment and borrows the outgoing one, so the strip
        // also starts square.
        if (previous == Vector2(0, 0)) previous = next;
        const Vector3 nPrev = Perpendicular(previous), nNext = Perpendicular(next);
        Vector3 miter = nPrev + nNext;
        // Where the line doubles straight back the two normals cancel out, and normalizing their
        // sum would divide by zero.
        miter = glm::length(miter) > 1e-6f ? glm::normalize(miter) : nNext;
        // Lengthening the mitre keeps the segments at full width through the corner: a right angle
        // has cosine 0.707 and stretches the offset by 1.414.
        const float stretch = 1.f / std::max(glm::dot(miter, nNext), kMinMiterCos);
        const float half = 0.5f * WidthAt(stations_[i].along / along);
        stations_[i].offset = miter * half * stretch;
        previous = next;
    }
    return true;
}

Bounds LineRenderer::bounds() const {
    const Matrix4& m = transform()->localToWorldMatrix();
    if (points.empty()) return {transform()->position(), {0, 0, 0}};
    const auto world = [&](const Vector3& p) { return useWorldSpace ? p : Vector3(m * Vector4(p, 1.f)); };
    Bounds b{world(points[0]), {0, 0, 0}};
    for (const Vector3& p : points) b.Encapsulate(world(p));
    // Width changes linearly along the line, so its largest magnitude is at one of the ends.
    const float half = 0.5f * std::max(std::fabs(WidthAt(0)), std::fabs(WidthAt(1)));
    b.extents += Vector3(half, half, 0);
    return b;
}

void LineRenderer::Draw(const RenderContext& context) {
    if (!BuildStations()) return;
    const float total = stations_.back().along;
    float uPerUnit = 0;
    if (texture) {
        uPerUnit = textureMode == LineTextureMode::Tile ? textureScale : textureScale / total;
        uPerUnit = std::min(std::fabs(uPerUnit), kMaxRepeats / total);
    }
    for (size_t i = 0; i + 1 < stations_.size(); ++i)
        DrawSegment(context, stations_[i], stations_[i + 1], uPerUnit);
}

void LineRenderer::DrawSegment(const RenderContext& context, const Station& a, const Station& b,
                               float uPerUnit) const {
    const float length = b.along - a.along;
    // Repeated points make segments without length, which would divide by zero below.
    if (length <= 0) return;
    const float total = stations_.back().along;
    const Sprite* sprite = texture.get();
    const DrawBrush brush{sprite && sprite->texture ? sprite->texture.get() : nullptr, material};
    const UvRect rect = sprite ? sprite->uv() : UvRect{};
    const auto screen = [&](const Vector3& w) { return Vector2(context.worldToScreen * Vector4(w, 1.f)); };
    const auto colorAt = [&](float along) {
        return Color32::From(Color::Lerp(startColor, endColor, along / total) * color);
    };

    // Cut the segment where u crosses a whole number; each piece maps the texture once.
    const float uEnd = b.along * uPerUnit;
    float u = a.along * uPerUnit;
    // The body runs at least once, so an untextured segment, where u and uEnd are both 0, still
    // gets its one quad.
    do {
        // The nudge makes a u that rounding left just under a whole number, such as 1.99999, start
        // the next repeat instead of cutting a sliver.
        const float base = std::floor(u + 1e-4f);
        const float uNext = uPerUnit > 0 ? std::min(uEnd, base + 1.f) : uEnd;
        // s0 and s1 are the piece's ends as fractions of the segment. For u from 0.5 to 2.25 the
        // pieces are 0.5 to 1, 1 to 2 and 2 to 2.25; the second has s0 = 0.5 / 1.75 and s1 = 1.5 /
        // 1.75.
        const float s0 = uPerUnit > 0 ? (u - a.along * uPerUnit) / (length * uPerUnit) : 0.f;
        const float s1 = uPerUnit > 0 ? (uNext - a.along * uPerUnit) / (length * uPerUnit) : 1.f;
        const Vector3 p0 = a.point + (b.point - a.point) * s0, p1 = a.point + (b.point - a.point) * s1;
        const Vector3 o0 = a.offset + (b.offset - a.offset) * s0, o1 = a.offset + (b.offset - a.offset) * s1;
        const float tu0 = rect.u0 + (rect.u1 - rect.u0) * (uPerUnit > 0 ? u - base : 0.f);
        const float tu1 = rect.u0 + (rect.u1 - rect.u0) * (uPerUnit > 0 ? uNext - base : 1.f);
        // Offsets point left, so the corners run along the right side and back along the left; the
        // uvs and colors below must keep this order.
        const Vector2 corners[4] = {screen(p0 - o0), screen(p1 - o1), screen(p1 + o1), screen(p0 + o0)};
        const Vector2 uvs[4] = {{tu0, rect.v1}, {tu1, rect.v1}, {tu1, rect.v0}, {tu0, rect.v0}};
        const Color32 c0 = colorAt(a.along + length * s0), c1 = colorAt(a.along + length * s1);
        const Color32 colors[4] = {c0, c1, c1, c0};
        context.list.AddQuad(brush, corners, uvs, colors);
        u = uNext;
    } while (u < uEnd - 1e-4f);
}

}  // namespace engine
