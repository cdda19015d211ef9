/*
 * Draws text at an object's transform, keeping the laid-out glyphs between calls. Drawing and
 * bounds both go through layout(), which refreshes the mutable cache when its inputs differ, and
 * blockOrigin(), which turns the anchor into an offset. Positions stay in layout pixels until
 * unitsPerPixel() and the object's matrix scale them.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

SL_REFLECT(TextMesh) {
    t.Field("text", &TextMesh::text);
    t.Field("font", &TextMesh::font);
    t.Field("fontSize", &TextMesh::fontSize);
    t.Field("characterSize", &TextMesh::characterSize);
    t.Field("anchor", &TextMesh::anchor);
    t.Field("alignment", &TextMesh::alignment);
    t.Field("fontStyle", &TextMesh::fontStyle);
    t.Field("color", &TextMesh::color);
}

const Font* TextMesh::activeFont() const {
    return font ? font.get() : Font::Default().get();
}

const TextLayout& TextMesh::layout() const {
    const Font* f = activeFont();
    // characterSize, anchor, alignment and color are left out of the comparison because they are
    // applied after layout. A new field that affects glyph placement has to be compared here and
    // stored below.
    const bool current = laidOut_ && laidOutFont_ == f && laidOutSize_ == fontSize &&
                         laidOutStyle_ == fontStyle && laidOutText_ == text;
    if (current) return layout_;
    if (f)
        f->Layout(text, fontSize, fontStyle, 0, layout_);
    else
        layout_.Clear();
    laidOutText_ = text;
    laidOutFont_ = f;
    laidOutSize_ = fontSize;
    laidOutStyle_ = fontStyle;
    laidOut_ = true;
    return layout_;
}

Vector2 TextMesh::blockOrigin() const {
    const TextLayout& l = layout();
    // Relies on TextAnchor's numbering, three columns per row. LowerCenter is 7: 7 % 3 = 1 gives
    // 0.5 across and 7 / 3 = 2 gives 1 down, so a block of 10 by 4 units starts at (-5, 4).
    const int a = static_cast<int>(anchor);
    const float across = static_cast<float>(a % 3) * 0.5f;        // 0 left, 0.5 centre, 1 right
    const float downFraction = static_cast<float>(a / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
    const float u = unitsPerPixel();
    return {-across * l.width() * u, downFraction * l.height() * u};
}

Bounds TextMesh::bounds() const {
    const TextLayout& l = layout();
    const Vector2 o = blockOrigin();
    const float u = unitsPerPixel();
    const Matrix4& m = transform()->localToWorldMatrix();
    const Vector2 corners[4] = {o,
                                {o.x + l.width() * u, o.y},
                                {o.x, o.y - l.height() * u},
                                {o.x + l.width() * u, o.y - l.height() * u}};
    Bounds b{Vector3(m * Vector4(corners[0], 0.f, 1.f)), {0, 0, 0}};
    for (int i = 1; i < 4; ++i) b.Encapsulate(Vector3(m * Vector4(corners[i], 0.f, 1.f)));
    return b;
}

void TextMesh::Draw(const RenderContext& context) {
    const TextLayout& l = layout();
    if (l.glyphs.empty()) return;
    const Matrix4 m = context.worldToScreen * transform()->localToWorldMatrix();
    const Vector2 o = blockOrigin();
    const float u = unitsPerPixel();
    TextPlacement p;
    // The origin is a point, so w is 1 and translation applies. The two axes below are directions
    // with w 0, which take only rotation and scale; down uses -u because layout y runs down and
    // local y up.
    p.origin = Vector2(m * Vector4(o, 0.f, 1.f));
    p.right = Vector2(m * Vector4(u, 0.f, 0.f, 0.f));
    p.down = Vector2(m * Vector4(0.f, -u, 0.f, 0.f));
    p.alignment = alignment;
    DrawText(context.list, l, p, Color32::From(color));
}

}  // namespace engine
