/*
 * Places a sprite's rectangle, or its content regions, in the world and queues textured quads for
 * it. Draw does nothing without a sprite and its texture; otherwise it builds one local-to-screen
 * matrix and either sends the whole rectangle or passes that matrix to DrawRegions, which culls
 * region by region. Flips are applied in local space, before any matrix, so the bounds, whole
 * sprites and regions mirror alike.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

#include <limits>

namespace engine {

SL_REFLECT(SpriteRenderer) {
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
    t.Field("material", &SpriteRenderer::material);
}

// Needs a non-null sprite. The pivot is the local origin, so a sign change mirrors about it: with
// lo.x = -1, hi.x = 3 and flipX, out[0].x is 1 and out[1].x is -3. Corners keep their index, so
// unchanged UVs show the image reversed.
void SpriteRenderer::LocalCorners(Vector3 (&out)[4]) const {
    const Bounds b = sprite->bounds();
    const Vector3 lo = b.min(), hi = b.max();
    const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
    out[0] = {lo.x * fx, lo.y * fy, 0};
    out[1] = {hi.x * fx, lo.y * fy, 0};
    out[2] = {hi.x * fx, hi.y * fy, 0};
    out[3] = {lo.x * fx, hi.y * fy, 0};
}

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    if (!sprite) return {t->position(), {0, 0, 0}};
    Vector3 corners[4];
    LocalCorners(corners);
    const Matrix4& m = t->localToWorldMatrix();
    // Seeded with a real corner: a box grown from the world origin would wrongly include the
    // origin.
    Bounds b{Vector3(m * Vector4(corners[0], 1.f)), {0, 0, 0}};
    for (int i = 1; i < 4; ++i) b.Encapsulate(Vector3(m * Vector4(corners[i], 1.f)));
    return b;
}

void SpriteRenderer::Draw(const RenderContext& context) {
    const Sprite* s = sprite.get();
    if (!s || !s->texture) return;
    const Matrix4 m = context.worldToScreen * transform()->localToWorldMatrix();
    if (!s->regions.empty()) return DrawRegions(context, *s, m);
    Vector3 local[4];
    LocalCorners(local);
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = Vector2(m * Vector4(local[i], 1.f));
    context.list.AddQuad({s->texture.get(), material}, screen, s->uv(), Color32::From(color));
}

void SpriteRenderer::DrawRegions(const RenderContext& context, const Sprite& s,
                                 const Matrix4& toScreen) const {
    const Bounds b = s.bounds();
    const Vector3 lo = b.min(), hi = b.max();
    const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
    const float ppu = s.pixelsPerUnit;
    const float texW = static_cast<float>(s.texture->width()), texH = static_cast<float>(s.texture->height());
    const float width = static_cast<float>(context.list.targetWidth());
    const float height = static_cast<float>(context.list.targetHeight());
    const DrawBrush brush{s.texture.get(), material};
    const Color32 tint = Color32::From(color);
    for (const PixelRect& r : s.regions) {
        const float x0 = lo.x + r.x / ppu, x1 = x0 + r.width / ppu;
        // Region y counts down from the sprite's top edge while local y goes up. With hi.y = 1,
        // ppu = 100, r.y = 50 and r.height = 30, y1 is 0.5 and y0 is 0.2.
        const float y1 = hi.y - r.y / ppu, y0 = y1 - r.height / ppu;
        const Vector3 local[4] = {
            {x0 * fx, y0 * fy, 0}, {x1 * fx, y0 * fy, 0}, {x1 * fx, y1 * fy, 0}, {x0 * fx, y1 * fy, 0}};
        Vector2 screen[4];
        Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (int i = 0; i < 4; ++i) {
            screen[i] = Vector2(toScreen * Vector4(local[i], 1.f));
            min = glm::min(min, screen[i]);
            max = glm::max(max, screen[i]);
        }
        // Tests the quad's bounding box, so a rotated region just off a corner of the screen may
        // still be queued.
        if (max.x < 0 || max.y < 0 || min.x > width || min.y > height) continue;
        // Regions are relative to the sprite's rect: rect.x = 256, r.x = 64 and r.width = 128 in a
        // 1024-pixel-wide texture give u from 0.3125 to 0.4375.
        const UvRect uv{(s.rect.x + r.x) / texW, (s.rect.y + r.y) / texH, (s.rect.x + r.x + r.width) / texW,
                        (s.rect.y + r.y + r.height) / texH};
        context.list.AddQuad(brush, screen, uv, tint);
    }
}

}  // namespace engine
