/*
 * Keeps a font file's bytes in memory, opens them once per pixel size and style as a glyph atlas,
 * and turns text into positioned glyphs. Layout splits text at newlines, LayOutParagraph wraps
 * each piece to the width, and EmitLine places the glyphs of one line. The const methods fill the
 * atlas cache and scratch buffers the font shares between calls, so calls on one font must not
 * overlap.
 */
#include "engine/render/Font.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Utf8.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kTabWidth = 4;  // spaces

bool EnsureTtf(std::string& error) {
    // AtlasFor opens fonts without this check and relies on LoadFromFile having made it.
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    error = std::string("SDL_ttf does not start: ") + TTF_GetError();
    return false;
}

int StyleFlags(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Normal:
            break;
    }
    return TTF_STYLE_NORMAL;
}

// SDL reads the bytes in place, so `data` must stay alive and unmoved while the returned font is
// open. The 1 hands the stream to SDL_ttf, which closes it, also when opening fails.
TTF_Font* OpenFont(const std::vector<uint8_t>& data, int pixelSize) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
}

}  // namespace

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::LoadFromFile(const std::string& fullPath, std::string& error) {
    auto font = std::make_shared<Font>();
    if (!ReadWholeFile(fullPath, font->data_, error)) {
        error = "file not found or unreadable: " + error;
        return nullptr;
    }
    if (!EnsureTtf(error)) return nullptr;
    TTF_Font* probe = OpenFont(font->data_, 16);
    if (!probe) {
        error = std::string("not a TrueType font: ") + TTF_GetError();
        return nullptr;
    }
    TTF_CloseFont(probe);
    return font;
}

const Asset<Font>& Font::Default() {
    // Loaded on the first call only; a failure is logged once and the empty asset is kept.
    static const Asset<Font> font = [] {
        std::string error;
        std::shared_ptr<const Font> f = LoadFromFile(kDefaultPath, error);
        if (!f) Log::Error("Cannot load the default font '{}': {}", kDefaultPath, error);
        return Asset<Font>{f, kDefaultPath};
    }();
    return font;
}

GlyphAtlas* Font::AtlasFor(int pixelSize, FontStyle style) const {
    // Clamping before the key is made lets all sizes beyond a limit share one atlas.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto key = std::make_pair(pixelSize, static_cast<int>(style));
    if (auto it = atlases_.find(key); it != atlases_.end()) return it->second.get();
    // The entry exists before the font is opened, so a failed size stays null and later calls
    // neither retry nor log again.
    std::unique_ptr<GlyphAtlas>& slot = atlases_[key];
    TTF_Font* ttf = OpenFont(data_, pixelSize);
    if (!ttf) {
        Log::Error("Cannot open the font at {} pixels: {}", pixelSize, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(ttf, StyleFlags(style));
    slot = std::make_unique<GlyphAtlas>(ttf, pixelSize);
    return slot.get();
}

float Font::LineHeight(int pixelSize, FontStyle style) const {
    GlyphAtlas* atlas = AtlasFor(pixelSize, style);
    return atlas ? atlas->lineHeight() : 0.f;
}

void Font::Layout(std::string_view text, int pixelSize, FontStyle style, float maxWidth,
                  TextLayout& out) const {
    out.Clear();
    GlyphAtlas* atlas = AtlasFor(pixelSize, style);
    if (!atlas) return;
    out.lineHeight = atlas->lineHeight();
    // Empty text yields no lines, while "a\n" yields two, the second empty.
    if (text.empty()) return;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        LayOutParagraph(*atlas, text.substr(start, end == std::string_view::npos ? end : end - start),
                        maxWidth, out);
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

TextMetrics Font::Measure(std::string_view text, int pixelSize, FontStyle style, float maxWidth) const {
    Layout(text, pixelSize, style, maxWidth, measured_);
    return {measured_.width(), measured_.height(), measured_.lineHeight, measured_.lineCount()};
}

void Font::LayOutParagraph(GlyphAtlas& atlas, std::string_view paragraph, float maxWidth,
                           TextLayout& out) const {
    codePoints_.clear();
    // NextCodePoint moves `i` on.
    for (size_t i = 0; i < paragraph.size();) {
        const char32_t ch = NextCodePoint(paragraph, i);
        if (ch == '\r') continue;
        if (ch == '\t')
            codePoints_.insert(codePoints_.end(), kTabWidth, U' ');
        else
            codePoints_.push_back(ch);
    }
    const size_t n = codePoints_.size();
    size_t lineStart = 0;
    while (true) {
        if (maxWidth <= 0) return EmitLine(atlas, lineStart, n, out);
        float pen = 0;
        char32_t previous = 0;
        size_t wordEnd = std::string_view::npos;  // end of the last word before a space on this line
        size_t i = lineStart;
        for (; i < n; ++i) {
            const char32_t ch = codePoints_[i];
            if (ch == U' ' && i > lineStart && codePoints_[i - 1] != U' ') wordEnd = i;
            const float next = pen + atlas.Kerning(previous, ch) + atlas.Get(ch).advance;
            // Spaces may overhang the edge, and a line takes at least one character, so a very
            // narrow width still makes progress.
            if (next > maxWidth && ch != U' ' && i > lineStart) break;
            pen = next;
            previous = ch;
        }
        if (i == n) return EmitLine(atlas, lineStart, n, out);
        // With every advance 10, no kerning and a width of 50, "abc defg" stops at 'e' (60), goes
        // back to the space at 3 and emits "abc", then "defg". A word too long for the line is cut
        // at `i`.
        const size_t end = wordEnd != std::string_view::npos ? wordEnd : i;
        EmitLine(atlas, lineStart, end, out);
        lineStart = end;
        while (lineStart < n && codePoints_[lineStart] == U' ') ++lineStart;
    }
}

void Font::EmitLine(GlyphAtlas& atlas, size_t begin, size_t end, TextLayout& out) const {
    const int line = out.lineCount();
    const float top = out.lineHeight * static_cast<float>(line);
    float pen = 0;
    // Kerning restarts on each line as in the wrapping loop, so both arrive at the same widths.
    char32_t previous = 0;
    for (size_t k = begin; k < end; ++k) {
        const char32_t ch = codePoints_[k];
        pen += atlas.Kerning(previous, ch);
        const GlyphAtlas::Glyph& g = atlas.Get(ch);
        // Glyphs without an image, such as spaces, only move the pen.
        if (g.hasImage)
            out.glyphs.push_back({pen + g.offsetX, top + g.offsetY, g.width, g.height, g.uv, g.page, line});
        pen += g.advance;
        previous = ch;
    }
    out.lineWidths.push_back(pen);
}

}  // namespace engine
