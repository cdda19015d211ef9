#include "engine/render/DrawList.h"

#include "engine/render/TextureSource.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t ToByte(float v) {
    // Clamping first keeps the cast from wrapping; rounding takes 0.5 to 128 (127.5 rounded up).
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f));
}

// The corner nearest the frame's top-left (y down): for an upright quad, its top-left.
int TopLeftCorner(const DrawVertex* v) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (v[i].position.x + v[i].position.y < v[best].position.x + v[best].position.y) best = i;
    return best;
}

// True when the texture's u runs straight up or down the frame: textured art turned by a
// quarter turn, whose corners still make an upright box.
bool QuarterTurned(const DrawVertex* v) {
    const float alongFirst = std::fabs(v[1].uv.x - v[0].uv.x), alongLast = std::fabs(v[3].uv.x - v[0].uv.x);
    const Vector2 side = (alongFirst >= alongLast ? v[1].position : v[3].position) - v[0].position;
    return std::fabs(side.x) < 1e-3f && std::fabs(side.y) >= 1e-3f;
}

}  // namespace

Color32 Color32::From(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

void DrawList::Reset(int targetWidth, int targetHeight) {
    width_ = targetWidth;
    height_ = targetHeight;
    clipped_ = false;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    demands_.clear();
    lastDemand_ = 0;
}

void DrawList::SetClip(const ScreenRect& rect) {
    // Edges are rounded rather than the size, so rectangles that share an edge still share it in
    // pixels. With a height of 600, y = 100 and height = 50 give top 450 and bottom 500.
    const int left = static_cast<int>(std::lround(rect.x));
    const int right = static_cast<int>(std::lround(rect.x + rect.width));
    const int top = static_cast<int>(std::lround(height_ - (rect.y + rect.height)));
    const int bottom = static_cast<int>(std::lround(height_ - rect.y));
    // A negative width or height becomes an empty box.
    clip_ = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    clipped_ = true;
}

DrawCommand& DrawList::CommandFor(const DrawBrush& brush) {
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        // Only the last command may grow, which keeps the drawing order. The clip box is compared
        // only while clipping is on, because ClearClip leaves the old box in clip_.
        if (last.brush == brush && last.clipped == clipped_ && (!clipped_ || last.clip == clip_)) return last;
    }
    DrawCommand& c = commands_.emplace_back();
    c.brush = brush;
    c.clipped = clipped_;
    c.clip = clip_;
    c.firstVertex = static_cast<uint32_t>(vertices_.size());
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    return c;
}

void DrawList::AddQuad(const DrawBrush& brush, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                       const Color32 (&colors)[4]) {
    DrawCommand& c = CommandFor(brush);
    const uint32_t base = c.vertexCount;
    for (int i = 0; i < 4; ++i) vertices_.push_back(MakeVertex(corners[i], colors[i], uvs[i]));
    // SDL's software renderer copies a quad as one blit only when its two triangles share
    // the top-left to bottom-right diagonal, named top-left last in the first triangle
    // and bottom-right first; any other split is rasterised triangle by triangle. The
    // copy can mirror but not turn: art turned a quarter would come out squashed into its
    // box and the wrong way round, so that is split along the other diagonal.
    const DrawVertex* q = &vertices_[vertices_.size() - 4];
    const uint32_t tl = static_cast<uint32_t>(TopLeftCorner(q));
    const uint32_t after = (tl + 1) % 4, br = (tl + 2) % 4, before = (tl + 3) % 4;
    const bool copyable = !brush.texture || !QuarterTurned(q);
    const uint32_t blit[6] = {br, after, tl, tl, before, br};
    const uint32_t split[6] = {after, br, before, before, tl, after};
    for (uint32_t i : copyable ? blit : split) indices_.push_back(base + i);
    c.vertexCount += 4;
    c.indexCount += 6;
    if (brush.texture && brush.texture->scalable()) RecordDemand(brush.texture, corners, uvs, 0, 1, 3);
}

void DrawList::AddQuad(const DrawBrush& brush, const Vector2 (&corners)[4], const UvRect& uv, Color32 color) {
    // v runs down while the corners start at the bottom, so the bottom corners take v1.
    const Vector2 uvs[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
    const Color32 colors[4] = {color, color, color, color};
    AddQuad(brush, corners, uvs, colors);
}

void DrawList::AddRect(const DrawBrush& brush, const ScreenRect& r, const UvRect& uv, Color32 color) {
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    AddQuad(brush, corners, uv, color);
}

void DrawList::AddTriangles(const DrawBrush& brush, std::span<const Vector2> positions,
                            std::span<const Vector2> uvs, std::span<const Color32> colors,
                            std::span<const uint32_t> indices) {
    const size_t n = positions.size();
    if (uvs.size() != n || colors.size() != n) return;
    DrawCommand& c = CommandFor(brush);
    c.quads = false;
    const uint32_t base = c.vertexCount;
    for (size_t i = 0; i < n; ++i) vertices_.push_back(MakeVertex(positions[i], colors[i], uvs[i]));
    for (uint32_t i : indices) indices_.push_back(base + i);
    c.vertexCount += static_cast<uint32_t>(n);
    c.indexCount += static_cast<uint32_t>(indices.size());
    if (!brush.texture || !brush.texture->scalable()) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        RecordDemand(brush.texture, positions.data(), uvs.data(), static_cast<int>(indices[i]),
                     static_cast<int>(indices[i + 1]), static_cast<int>(indices[i + 2]));
}

// The texel-to-pixel map of a triangle, J = [pixel edges] * [texel edges]^-1; its larger
// column length is how many screen pixels one texel covers.
void DrawList::RecordDemand(const TextureSource* texture, const Vector2* p, const Vector2* uv, int a, int b,
                            int c) {
    const Vector2 size(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    const glm::mat2 pixels(p[b] - p[a], p[c] - p[a]);
    const glm::mat2 texels((uv[b] - uv[a]) * size, (uv[c] - uv[a]) * size);
    const float det = glm::determinant(texels);
    // Triangles with no area in the texture, such as one texel stretched over a shape, have no
    // inverse and record nothing.
    if (std::fabs(det) < 1e-6f) return;
    const glm::mat2 j = pixels * glm::inverse(texels);
    // The columns of j are the pixel steps for one texel along u and along v. An upright 16 by 16
    // texel image drawn 64 wide and 32 high has lengths 4 and 2, so it records 4.
    const float scale = std::sqrt(std::max(glm::dot(j[0], j[0]), glm::dot(j[1], j[1])));

    // Runs of the same texture hit the remembered entry and skip the search. The size check covers
    // the empty list after Reset, when lastDemand_ is 0.
    if (lastDemand_ < demands_.size() && demands_[lastDemand_].texture == texture) {
        demands_[lastDemand_].scale = std::max(demands_[lastDemand_].scale, scale);
        return;
    }
    for (size_t i = 0; i < demands_.size(); ++i) {
        if (demands_[i].texture != texture) continue;
        demands_[i].scale = std::max(demands_[i].scale, scale);
        lastDemand_ = i;
        return;
    }
    lastDemand_ = demands_.size();
    demands_.push_back({texture, scale});
}

float DrawList::DemandFor(const TextureSource* texture) const {
    for (const Demand& d : demands_)
        if (d.texture == texture) return d.scale;
    return 0.f;
}

}  // namespace engine
