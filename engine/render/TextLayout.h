#pragma once
// TextLayout: text broken into lines and glyph quads by Font::Layout, in pixels of the
// font size with the origin at the block's top-left corner and y down. Lines start at
// x = 0; alignment is applied when drawing, against the block's width or a given one.
//
// Drawing for the UI (screen pixels, y up):
//   font->Layout(text, 24, FontStyle::Normal, rect.width, layout);
//   DrawText(list, layout, {.origin = {rect.x, rect.y + rect.height}, .boxWidth = rect.width,
//                           .alignment = TextAlignment::Center}, color);

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

class DrawList;
class TextureSource;
struct Color32;

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

struct GlyphQuad {
    float x = 0, y = 0, width = 0, height = 0;  // top-left corner and size, pixels
    UvRect uv;
    const TextureSource* page = nullptr;
    int line = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<float> lineWidths;  // pen advance of each line, trailing spaces included
    float lineHeight = 0;           // distance from one line's top to the next one's

    int lineCount() const { return static_cast<int>(lineWidths.size()); }
    // The widest line, and every line's height together.
    float width() const;
    float height() const { return lineHeight * static_cast<float>(lineCount()); }
    void Clear();
};

// Where a layout goes on screen: a layout point (x, y) lands on
// origin + right * x + down * y.
struct TextPlacement {
    Vector2 origin{0, 0};  // screen position of the block's top-left corner
    Vector2 right{1, 0};   // screen pixels per layout pixel along a line
    Vector2 down{0, -1};   // screen pixels per layout pixel down the block (y up on screen)
    float boxWidth = 0;    // width the lines are aligned in, layout pixels; 0: the layout's width
    TextAlignment alignment = TextAlignment::Left;
};

// Pushes the glyphs of `layout` as quads; glyphs of one atlas page batch together.
void DrawText(DrawList& list, const TextLayout& layout, const TextPlacement& placement, Color32 color);

}  // namespace engine

SL_ENUM(engine::TextAlignment, {"Left", 0}, {"Center", 1}, {"Right", 2})
