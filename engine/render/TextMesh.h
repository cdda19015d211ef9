#pragma once
// TextMesh: text drawn in the world at its object's transform.
//
// Size: the font is rendered at `fontSize` pixels, and one of those pixels is
// characterSize / 10 world units (before the object's scale). So fontSize 10 with
// characterSize 1 gives an em of 1 unit; fontSize 21 with characterSize 0.1 an em of
// 0.21 units. A larger fontSize at a smaller characterSize draws the same size, sharper.
//
// `anchor` is the point of the text block placed at the object's position; `alignment`
// lines the lines up within the block.

#include "engine/core/Asset.h"
#include "engine/core/Tintable.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

class TextMesh : public Renderer, public Tintable {
    SL_COMPONENT(TextMesh, Renderer)
public:
    std::string text;
    Asset<Font> font;  // none: Font::Default()
    int fontSize = 32;
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::White();

    Color tint() const override { return color; }
    void SetTint(const Color& c) override { color = c; }

    RendererKind kind() const override { return RendererKind::Text; }
    Bounds bounds() const override;
    bool hasContent() const override { return !text.empty(); }
    void Draw(const RenderContext& context) override;

    // The laid-out text (laid out again only when text, font, size or style changed).
    const TextLayout& layout() const;
    // World units per layout pixel, before the object's scale.
    float unitsPerPixel() const { return characterSize * 0.1f; }

private:
    const Font* activeFont() const;
    // The block's top-left corner in local units.
    Vector2 blockOrigin() const;

    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable const Font* laidOutFont_ = nullptr;
    mutable int laidOutSize_ = 0;
    mutable FontStyle laidOutStyle_ = FontStyle::Normal;
    mutable bool laidOut_ = false;
};

}  // namespace engine

SL_ENUM(engine::TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
        {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8})
