/*
 * Renders a glyph the first time it is asked for, copies its inked pixels into an atlas page and
 * caches the result, so later requests are plain lookups. Get calls Render on a miss, and Render
 * asks Place for room. Place fills pages in shelves, left to right and then downwards, with one
 * cursor for the newest page; older pages are not revisited.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kPadding = 1;
constexpr char32_t kAsciiEnd = 128;

// Room for about 36 glyphs: a page is made whole, and large text (a panel's title) uses few
// glyphs, so a page sized for a whole alphabet of it would be mostly empty memory.
int PageSizeFor(int pixelSize) {
    // At 48 pixels the target is 288, so the side doubles once to 512; growth stops at 2048
    // however large the text.
    int side = 256;
    while (side < pixelSize * 6 && side < 2048) side *= 2;
    return side;
}

// The rows and columns of a glyph image that hold ink.
struct InkBox {
    int left, top, right, bottom;  // inclusive; empty when right < left
};

InkBox FindInk(const SDL_Surface* s) {
    // The box starts inside out, so an image with no ink keeps right at -1, which Render takes to
    // mean that nothing needs placing.
    InkBox box{s->w, s->h, -1, -1};
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            // Byte 3 is alpha in the RGBA32 layout that Render converts to.
            if (row[x * 4 + 3] == 0) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

}  // namespace

GlyphAtlas::GlyphAtlas(TTF_Font* font, int pixelSize)
    : font_(font),
      pageSize_(PageSizeFor(pixelSize)),
      lineHeight_(static_cast<float>(TTF_FontLineSkip(font))),
      ascii_(kAsciiEnd),
      asciiReady_(kAsciiEnd, false) {}

GlyphAtlas::~GlyphAtlas() {
    TTF_CloseFont(font_);
}

float GlyphAtlas::Kerning(char32_t previous, char32_t ch) const {
    if (!previous) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, previous, ch));
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t ch) {
    if (ch < kAsciiEnd) {
        if (!asciiReady_[ch]) {
            // A failed render is cached as well, so the glyph is not tried again on each request.
            ascii_[ch] = Render(ch);
            asciiReady_[ch] = true;
        }
        return ascii_[ch];
    }
    auto it = others_.find(ch);
    // References returned from here outlast later insertions, because rehashing an unordered_map
    // does not move its elements.
    if (it == others_.end()) it = others_.emplace(ch, Render(ch)).first;
    return it->second;
}

TextureSource* GlyphAtlas::Place(int w, int h, int& x, int& y) {
    // A glyph too big for even an empty page gets no image, but Render still returns its advance.
    if (w + 2 * kPadding > pageSize_ || h + 2 * kPadding > pageSize_) return nullptr;
    if (!pages_.empty() && shelfX_ + w + kPadding > pageSize_) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = kPadding;
        shelfHeight_ = 0;
    }
    // Tested after the shelf step, because moving down a shelf may be what runs off the page.
    if (pages_.empty() || shelfY_ + h + kPadding > pageSize_) {
        pages_.push_back(TextureSource::FromPixels("glyphs", PixelBuffer(pageSize_, pageSize_)));
        shelfX_ = shelfY_ = kPadding;
        shelfHeight_ = 0;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return pages_.back().get();
}

GlyphAtlas::Glyph GlyphAtlas::Render(char32_t ch) {
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, ch, &minX, &maxX, &minY, &maxY, &advance) != 0) return g;
    g.advance = static_cast<float>(advance);

    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font_, ch, SDL_Color{255, 255, 255, 255});
    if (!raw) return g;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!image) return g;
    const InkBox ink = FindInk(image);
    const int w = ink.right - ink.left + 1, h = ink.bottom - ink.top + 1;
    int x = 0, y = 0;
    TextureSource* page = ink.right >= ink.left ? Place(w, h, x, y) : nullptr;
    if (page) {
        PixelBuffer& px = page->EditPixels();
        for (int row = 0; row < h; ++row) {
            const auto* src =
                static_cast<const uint8_t*>(image->pixels) + (ink.top + row) * image->pitch + ink.left * 4;
            // Copied row by row, since the surface's pitch can exceed the glyph's width.
            std::memcpy(px.At(x, y + row), src, static_cast<size_t>(w) * 4);
        }
        // SDL_ttf puts the pen at -minX when the glyph reaches left of it, else at 0;
        // the image's top row is the line's top.
        const float penInImage = static_cast<float>(std::max(0, -minX));
        const float side = static_cast<float>(pageSize_);
        g.hasImage = true;
        // With minX -3 the pen sits at image column 3, so ink starting at column 0 gets offset -3.
        g.offsetX = static_cast<float>(ink.left) - penInImage;
        g.offsetY = static_cast<float>(ink.top);
        g.width = static_cast<float>(w);
        g.height = static_cast<float>(h);
        g.uv = {x / side, y / side, (x + w) / side, (y + h) / side};
        g.page = page;
    }
    SDL_FreeSurface(image);
    return g;
}

}  // namespace engine
