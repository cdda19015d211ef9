/*
 * Draws a sprite, or a plain coloured shape when there is none. BuildImageMesh supplies points as
 * fractions of a box, and DrawGraphic maps them onto the laid-out rectangle on screen and onto the
 * sprite's part of its texture. It relies on the layout already being done for this pass.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SL_REFLECT(Image) {
    t.Field("sprite", &Image::sprite);
    t.Field("imageType", &Image::imageType);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("fillClockwise", &Image::fillClockwise);
    t.Field("preserveAspect", &Image::preserveAspect);
    t.Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // Brings the anchors together so that sizeDelta alone gives the size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {sprite->rect.width, sprite->rect.height};
}

Rect Image::DrawnRect(const Rect& rect, Vector2 pivot) const {
    // Without a usable ratio the whole rectangle is filled; the height checks also keep the
    // divisions below from dividing by zero.
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || rect.height <= 0)
        return rect;
    const float spriteRatio = sprite->rect.width / sprite->rect.height;
    const float rectRatio = rect.width / rect.height;
    Rect r = rect;
    if (spriteRatio > rectRatio) {
        // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1: the height becomes 50,
        // and a pivot of 0.5 moves y by 25.
        r.height = rect.width / spriteRatio;
        r.y += (rect.height - r.height) * pivot.y;
    } else {
        // The sprite is narrower than the rectangle or of equal ratio; a pivot of 0 keeps it at
        // the left edge, 1 at the right.
        r.width = rect.height * spriteRatio;
        r.x += (rect.width - r.width) * pivot.x;
    }
    return r;
}

void Image::DrawGraphic(const UiDrawContext& context) {
    const Color c = drawnColor();
    if (c.a <= 0) return;
    ImageMesh mesh;
    BuildImageMesh({imageType, fillMethod, fillOrigin, fillAmount, fillClockwise}, mesh);
    if (mesh.vertexCount == 0) return;

    const RectTransform& rt = context.rect;
    const Rect box = DrawnRect(rt.laidOutRect(), rt.pivot);
    // The box's corner and edges on screen: every point of the mesh is a blend of them.
    const Matrix4& toScreen = rt.laidOutLocalToScreen();
    // Indexing the matrix gives columns: 0 and 1 are the local axes in screen pixels, 3 is the
    // translation.
    const Vector2 x(toScreen[0]), y(toScreen[1]);
    const Vector2 origin = Vector2(toScreen[3]) + x * box.x + y * box.y;
    const Vector2 across = x * box.width, up = y * box.height;
    const UvRect uv = sprite ? sprite->uv() : UvRect{};
    const Color32 color = Color32::From(c);
    Vector2 positions[ImageMesh::kMaxVertices];
    Vector2 uvs[ImageMesh::kMaxVertices];
    Color32 colors[ImageMesh::kMaxVertices];
    for (int i = 0; i < mesh.vertexCount; ++i) {
        const Vector2 n = mesh.points[i];
        positions[i] = origin + across * n.x + up * n.y;
        // v runs against the box's y: a point at n.y 0 takes v1, one at n.y 1 takes v0.
        uvs[i] = {uv.u0 + (uv.u1 - uv.u0) * n.x, uv.v1 + (uv.v0 - uv.v1) * n.y};
        colors[i] = color;
    }
    const size_t count = static_cast<size_t>(mesh.vertexCount);
    // A null texture stands for an image without a sprite.
    context.list.AddTriangles({sprite ? sprite->texture.get() : nullptr, SpriteMaterial::Default},
                              {positions, count}, {uvs, count}, {colors, count},
                              {mesh.indices, static_cast<size_t>(mesh.indexCount)});
}

}  // namespace engine
