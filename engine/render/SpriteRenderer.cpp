/*
 * Draws a sprite as one textured quad and reports its world box, both built from the same flipped
 * local corners. Draw takes them through the object's matrix and on to the screen, while bounds
 * stops at world space.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

SL_REFLECT(SpriteRenderer) {
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
    t.Field("material", &SpriteRenderer::material);
}

// Needs a sprite; both callers test for one first. The pivot is at local zero, so negating a
// coordinate mirrors about it: x from -0.5 to 1.5 becomes 0.5 to -1.5. The corner order stays put,
// which is what mirrors the image.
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
    // Starts as a point on the first corner so that the box does not take in the world origin.
    Bounds b{Vector3(m * Vector4(corners[0], 1.f)), {0, 0, 0}};
    for (int i = 1; i < 4; ++i) b.Encapsulate(Vector3(m * Vector4(corners[i], 1.f)));
    return b;
}

void SpriteRenderer::Draw(const RenderContext& context) {
    const Sprite* s = sprite.get();
    if (!s || !s->texture) return;
    Vector3 local[4];
    LocalCorners(local);
    const Matrix4 m = context.worldToScreen * transform()->localToWorldMatrix();
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = Vector2(m * Vector4(local[i], 1.f));
    context.list.AddQuad({s->texture.get(), material}, screen, s->uv(), Color32::From(color));
}

}  // namespace engine
