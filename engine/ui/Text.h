#pragma once
// Text: a UI text drawn inside its rectangle.
//
// The glyphs are rendered at fontSize × the canvas's scale factor (rounded to whole
// pixels), so text stays sharp at any screen size; the laid-out block is then mapped back
// into canvas units. preferredWidth() and preferredHeight() measure the same layout, so a
// rectangle of exactly the preferred size holds the text as drawn: one line (no wrap) at
// the preferred width, and every line at the preferred height.
//
//   alignment           where the block sits in the rectangle (nine anchors); the lines
//                       line up left, centre or right within the rectangle
//   horizontalOverflow  Wrap: lines break at the rectangle's width; Overflow: only at '\n'
//   verticalOverflow    Truncate: lines below the rectangle are not drawn; Overflow: drawn
//   lineSpacing         multiplies the distance between lines
//   bestFit             picks the largest size in [bestFitMinSize, bestFitMaxSize] at which
//                       the text fits the rectangle (fontSize is then ignored)

#include "engine/core/Asset.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <string>

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text final : public Graphic {
    SL_COMPONENT(Text, Graphic)
public:
    Text();

    std::string text;
    Asset<Font> font;  // none: the default font (DejaVu Sans)
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    void SetText(const std::string& value) { text = value; }
    // Canvas units. The width of the widest line unwrapped; the height of the text
    // wrapped at the rectangle's width (when it wraps).
    float preferredWidth();
    float preferredHeight();

    // The layout as drawn (glyph pixels, see TextLayout) and its scale: canvas units per
    // layout pixel. Laid out again only when the text or its settings changed.
    const TextLayout& layout();
    float unitsPerPixel();

    void DrawGraphic(const UiDrawContext& context) override;

private:
    // Everything the layout depends on.
    struct Key {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0;
        FontStyle style = FontStyle::Normal;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        float lineSpacing = 1;
        bool bestFit = false;
        int bestFitMin = 0, bestFitMax = 0;
        float width = 0, height = 0, scale = 1;
    };
    const Font* activeFont() const;
    float CanvasScale();
    // The block's height in layout pixels for a number of lines.
    float BlockHeight(int lines, float lineHeight) const;
    bool Fits(const Font& f, int pixelSize, float width, float height) const;
    int BestFitPixelSize(const Font& f, float scale, float width, float height) const;
    bool LayoutIsCurrent(const Font* f, const Rect& rect, float scale) const;
    void EnsureLayout(const Rect& rect, float scale);
    void Truncate(float maxHeight);

    Key key_;
    bool laidOut_ = false;
    float unitsPerPixel_ = 1;
    TextLayout layout_;
};

}  // namespace engine

SL_ENUM(engine::HorizontalWrapMode, {"Wrap", 0}, {"Overflow", 1})
SL_ENUM(engine::VerticalWrapMode, {"Truncate", 0}, {"Overflow", 1})
