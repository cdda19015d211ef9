/*
 * Measures a laid-out text block and pushes its glyphs to a draw list, shifting each line for
 * alignment and mapping layout pixels to the screen through the placement's origin and axes.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

float TextLayout::width() const {
    float w = 0;
    for (float l : lineWidths) w = std::max(w, l);
    return w;
}

void TextLayout::Clear() {
    glyphs.clear();
    lineWidths.clear();
    lineHeight = 0;
}

void DrawText(DrawList& list, const TextLayout& layout, const TextPlacement& placement, Color32 color) {
    const float box = placement.boxWidth > 0 ? placement.boxWidth : layout.width();
    const float align = placement.alignment == TextAlignment::Center  ? 0.5f
                        : placement.alignment == TextAlignment::Right ? 1.f
                                                                      : 0.f;
    const auto at = [&](float x, float y) {
        return placement.origin + placement.right * x + placement.down * y;
    };
    for (const GlyphQuad& g : layout.glyphs) {
        // In a box 200 wide, a line of 120 moves by 80 * 0.5 = 40 when centred and by 80 when
        // right-aligned. A line wider than the box gets a negative shift and sticks out on the
        // left.
        const float x = g.x + (box - layout.lineWidths[g.line]) * align;
        const Vector2 corners[4] = {at(x, g.y + g.height), at(x + g.width, g.y + g.height),
                                    at(x + g.width, g.y), at(x, g.y)};
        list.AddQuad({g.page, SpriteMaterial::Default}, corners, g.uv, color);
    }
}

}  // namespace engine
