/*
 * Lays text out in font pixels, caches the result and draws it mapped back into canvas units. Both
 * layout() and DrawGraphic() go through EnsureLayout(), which rebuilds only when a setting in
 * key_, the rectangle or the scale differs. A rebuild picks the pixel size, lets the font place
 * the glyphs, spreads the lines and then drops those that do not fit. Alignment and colour are
 * applied at drawing time, so changing them needs no new layout.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

SL_REFLECT(Text) {
    t.Field("text", &Text::text);
    t.Field("font", &Text::font);
    t.Field("fontSize", &Text::fontSize);
    t.Field("fontStyle", &Text::fontStyle);
    t.Field("alignment", &Text::alignment);
    t.Field("horizontalOverflow", &Text::horizontalOverflow);
    t.Field("verticalOverflow", &Text::verticalOverflow);
    t.Field("lineSpacing", &Text::lineSpacing);
    t.Field("bestFit", &Text::bestFit);
    t.Field("bestFitMinSize", &Text::bestFitMinSize);
    t.Field("bestFitMaxSize", &Text::bestFitMaxSize);
    t.Method("SetText", &Text::SetText);
}

namespace {

// Room added to a width or height worked out from a preferred size, so that the trip
// through canvas units and back cannot lose the last fraction of a pixel.
constexpr float kSlack = 1e-3f;

// Size 14 at scale 1.5 gives 21 pixels. The clamp keeps extreme sizes or scales within what Font
// accepts.
int PixelSize(int size, float scale) {
    const int px = static_cast<int>(std::lround(static_cast<float>(size) * scale));
    return std::clamp(px, Font::kMinPixelSize, Font::kMaxPixelSize);
}

}  // namespace

Text::Text() {
    color = Color(0.196f, 0.196f, 0.196f, 1.f);
}

const Font* Text::activeFont() const {
    return font ? font.get() : Font::Default().get();
}

float Text::CanvasScale() {
    RectTransform* rt = rectTransform();
    Canvas* c = rt ? rt->canvas() : nullptr;
    return c ? c->scaleFactor() : 1.f;
}

float Text::BlockHeight(int lines, float lineHeight) const {
    if (lines <= 0) return 0;
    // The spacing stretches the gaps between lines, not the last line: three lines of 20 at
    // spacing 1.5 take 2 * 30 + 20 = 80.
    return static_cast<float>(lines - 1) * lineHeight * lineSpacing + lineHeight;
}

float Text::unitsPerPixel() {
    // Brings unitsPerPixel_ up to date first, as it is only set during a layout.
    layout();
    return unitsPerPixel_;
}

float Text::preferredWidth() {
    const Font* f = activeFont();
    if (!f) return 0;
    const float scale = CanvasScale();
    // Measured at the rounded pixel size and then divided by the scale, so the rounding is part of
    // the answer. A wrap width of 0 means no wrapping.
    return f->Measure(text, PixelSize(fontSize, scale), fontStyle, 0).width / scale;
}

float Text::preferredHeight() {
    const Font* f = activeFont();
    RectTransform* rt = rectTransform();
    if (!f) return 0;
    const float scale = CanvasScale();
    const bool wraps = horizontalOverflow == HorizontalWrapMode::Wrap && rt;
    // The same width and slack as in EnsureLayout(), so that both break lines at the same places.
    const float wrap = wraps ? rt->rect().width * scale + kSlack : 0;
    const TextMetrics m = f->Measure(text, PixelSize(fontSize, scale), fontStyle, wrap);
    return BlockHeight(m.lineCount, m.lineHeight) / scale;
}

bool Text::Fits(const Font& f, int pixelSize, float width, float height) const {
    const bool wraps = horizontalOverflow == HorizontalWrapMode::Wrap;
    const TextMetrics m = f.Measure(text, pixelSize, fontStyle, wraps ? width : 0);
    // The width is tested for wrapped text as well, since wrapping alone need not bring the widest
    // line within the limit.
    return m.width <= width && BlockHeight(m.lineCount, m.lineHeight) <= height;
}

int Text::BestFitPixelSize(const Font& f, float scale, float width, float height) const {
    // Works on unscaled sizes and accepts the two bounds in either order. The search takes it that
    // when a size fits, the smaller ones do too.
    int lo = std::min(bestFitMinSize, bestFitMaxSize), hi = std::max(bestFitMinSize, bestFitMaxSize);
    // The largest size that fits; the smallest when none does.
    while (lo < hi) {
        // Rounded up so that the range shrinks each time: with 10 and 11 left, rounding down would
        // test 10 and, if it fits, loop forever.
        const int mid = (lo + hi + 1) / 2;
        if (Fits(f, PixelSize(mid, scale), width, height))
            lo = mid;
        else
            hi = mid - 1;
    }
    return PixelSize(lo, scale);
}

bool Text::LayoutIsCurrent(const Font* f, const Rect& rect, float scale) const {
    // Field by field, so that a frame with nothing changed copies no text.
    const Key& k = key_;
    // A setting that affects the layout must be in Key and compared here, or a stale layout stays
    // in use. The text comes last, so a cheaper difference is found first.
    return k.font == f && k.fontSize == fontSize && k.style == fontStyle &&
           k.horizontal == horizontalOverflow && k.vertical == verticalOverflow &&
           k.lineSpacing == lineSpacing && k.bestFit == bestFit && k.bestFitMin == bestFitMinSize &&
           k.bestFitMax == bestFitMaxSize && k.width == rect.width && k.height == rect.height &&
           k.scale == scale && k.text == text;
}

const TextLayout& Text::layout() {
    RectTransform* rt = rectTransform();
    EnsureLayout(rt ? rt->rect() : Rect{}, CanvasScale());
    return layout_;
}

void Text::EnsureLayout(const Rect& rect, float scale) {
    const Font* f = activeFont();
    if (laidOut_ && LayoutIsCurrent(f, rect, scale)) return;
    // Filled by position, so the order must follow Key's declaration; neighbouring fields share
    // types, and a swap could compile unnoticed.
    key_ = {text,        f,       fontSize,       fontStyle,      horizontalOverflow, verticalOverflow,
            lineSpacing, bestFit, bestFitMinSize, bestFitMaxSize, rect.width,         rect.height,
            scale};
    laidOut_ = true;
    unitsPerPixel_ = 1.f / scale;
    layout_.Clear();
    // Without a font the layout stays empty, and the key just stored keeps it so until something
    // changes.
    if (!f) return;
    const float width = rect.width * scale + kSlack;
    const float height = rect.height * scale + kSlack;
    const int pixelSize = bestFit ? BestFitPixelSize(*f, scale, width, height) : PixelSize(fontSize, scale);
    f->Layout(text, pixelSize, fontStyle, horizontalOverflow == HorizontalWrapMode::Wrap ? width : 0,
              layout_);
    if (lineSpacing != 1) {
        const float extra = layout_.lineHeight * (lineSpacing - 1);
        for (GlyphQuad& g : layout_.glyphs) g.y += extra * static_cast<float>(g.line);
    }
    if (verticalOverflow == VerticalWrapMode::Truncate) Truncate(height);
}

// Drops whole lines from the end: three lines of 20 in a height of 50 keep two. A height below one
// line keeps none.
void Text::Truncate(float maxHeight) {
    int keep = layout_.lineCount();
    while (keep > 0 && BlockHeight(keep, layout_.lineHeight) > maxHeight) --keep;
    if (keep == layout_.lineCount()) return;
    std::erase_if(layout_.glyphs, [keep](const GlyphQuad& g) { return g.line >= keep; });
    layout_.lineWidths.resize(static_cast<size_t>(keep));
}

void Text::DrawGraphic(const UiDrawContext& context) {
    const Color c = drawnColor();
    if (c.a <= 0 || text.empty()) return;
    const RectTransform& rt = context.rect;
    const Rect& r = rt.laidOutRect();
    EnsureLayout(r, context.scaleFactor);
    if (layout_.glyphs.empty()) return;

    // The nine anchors count row by row: 5 is row 1 (5 / 3), half way down, and column 2 (5 % 3).
    const int anchor = static_cast<int>(alignment);
    const float down = static_cast<float>(anchor / 3) * 0.5f;  // upper, middle, lower
    const float blockHeight = BlockHeight(layout_.lineCount(), layout_.lineHeight) * unitsPerPixel_;
    // Moves the block down by its share of the free height: 40 in 100, centred, starts 30 below
    // the top edge. A taller block has negative free height, so centred it sticks out at both
    // ends.
    const float top = r.yMax() - down * (r.height - blockHeight);

    const Matrix4& m = rt.laidOutLocalToScreen();
    TextPlacement placement;
    placement.origin = Vector2(m * Vector4(r.x, top, 0.f, 1.f));
    // The fourth component is 0, so the matrix turns and scales these steps without adding its
    // translation, unlike the origin.
    placement.right = Vector2(m * Vector4(unitsPerPixel_, 0.f, 0.f, 0.f));
    placement.down = Vector2(m * Vector4(0.f, -unitsPerPixel_, 0.f, 0.f));
    // Back in layout pixels, the unit of the line widths it is compared with.
    placement.boxWidth = r.width / unitsPerPixel_;
    placement.alignment = static_cast<TextAlignment>(anchor % 3);
    // Glyphs drawn pixel for pixel land on whole pixels, as they were rendered.
    if (glm::all(glm::epsilonEqual(placement.right, Vector2(1, 0), 1e-4f)) &&
        glm::all(glm::epsilonEqual(placement.down, Vector2(0, -1), 1e-4f)))
        placement.origin = glm::round(placement.origin);
    DrawText(context.list, layout_, placement, Color32::From(c));
}

}  // namespace engine
