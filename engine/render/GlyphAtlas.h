#pragma once
// GlyphAtlas: the glyphs of one font at one pixel size and style, rendered once each
// (SDL_ttf) into shared atlas pages, so text draws as textured quads in few batches.
// Pages have a fixed size; when one is full the next glyphs go to a new page, so the
// texture coordinates of glyphs already placed never change.

#include "engine/render/Sprite.h"
#include "engine/render/TextureSource.h"

#include <memory>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class GlyphAtlas {
public:
    struct Glyph {
        float advance = 0;
        bool hasImage = false;
        // The image's top-left corner from the pen position on the line's top edge,
        // in pixels, y down.
        float offsetX = 0, offsetY = 0;
        float width = 0, height = 0;
        UvRect uv;
        const TextureSource* page = nullptr;
    };

    // Takes ownership of the font.
    GlyphAtlas(TTF_Font* font, int pixelSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Glyph& Get(char32_t ch);
    float Kerning(char32_t previous, char32_t ch) const;
    float lineHeight() const { return lineHeight_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    Glyph Render(char32_t ch);
    // Finds room for a w×h image; returns the page and the top-left corner.
    TextureSource* Place(int w, int h, int& x, int& y);

    TTF_Font* font_;
    int pageSize_;
    float lineHeight_;
    std::vector<std::shared_ptr<TextureSource>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::vector<Glyph> ascii_;
    std::vector<bool> asciiReady_;
    std::unordered_map<char32_t, Glyph> others_;
};

}  // namespace engine
