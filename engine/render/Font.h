#pragma once
// Font: a TrueType font file (SDL_ttf). Glyphs are rendered once per pixel size and style
// into atlas pages (GlyphAtlas); text is then laid out and drawn from those.
//
// Layout and measuring share one code path, so Measure() is exactly the box that Layout()
// fills: width is the widest line's pen advance (kerning and trailing spaces included),
// height is the number of lines times the font's line height. Lines break at '\n'; with a
// positive `maxWidth` they also wrap at spaces (the spaces at a wrap are dropped), and a
// word wider than `maxWidth` breaks between characters. Empty text has no lines.

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"
#include "engine/render/TextLayout.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GlyphAtlas;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextMetrics {
    float width = 0, height = 0, lineHeight = 0;
    int lineCount = 0;
};

class Font {
public:
    static constexpr const char* kAssetKind = "font";
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static std::shared_ptr<Font> LoadFromFile(const std::string& fullPath, std::string& error);
    // DejaVu Sans; empty (logged once) when the system font is missing.
    static const Asset<Font>& Default();

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    void Layout(std::string_view text, int pixelSize, FontStyle style, float maxWidth, TextLayout& out) const;
    TextMetrics Measure(std::string_view text, int pixelSize, FontStyle style = FontStyle::Normal,
                        float maxWidth = 0) const;
    float LineHeight(int pixelSize, FontStyle style = FontStyle::Normal) const;

    // Pixel sizes are kept within this range.
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

private:
    GlyphAtlas* AtlasFor(int pixelSize, FontStyle style) const;
    void LayOutParagraph(GlyphAtlas& atlas, std::string_view paragraph, float maxWidth,
                         TextLayout& out) const;
    void EmitLine(GlyphAtlas& atlas, size_t begin, size_t end, TextLayout& out) const;

    std::vector<uint8_t> data_;  // the font file; SDL_ttf reads from it while fonts are open
    mutable std::map<std::pair<int, int>, std::unique_ptr<GlyphAtlas>> atlases_;
    mutable std::vector<char32_t> codePoints_;  // scratch: one paragraph
    mutable TextLayout measured_;               // scratch: Measure()
};

}  // namespace engine

SL_ENUM(engine::FontStyle, {"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3})
