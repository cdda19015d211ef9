/*
 * Turns image files, pixel buffers and SVG documents into texture sources, and SVG sources into
 * pixels on request. LoadFile reads the bytes and branches on the extension: SVG text goes to
 * FromSvg, which keeps the document and works out just its natural size, while other formats are
 * decoded at once, converted to RGBA and handed to FromPixels. Rasterize later decodes the kept
 * document at a scaled size. SDL surfaces stay inside these functions; what leaves them is a
 * PixelBuffer or an error string.
 */
#include "engine/render/TextureSource.h"

#include "engine/core/FileRead.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

uint64_t NextId() {
    // Counting starts at 1, so no source gets id 0.
    static uint64_t next = 0;
    return ++next;
}

// Lowercases `s` but not `suffix`, so the suffix must be given in lower case: "A.SVG" matches
// ".svg".
bool EndsWithNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Copies any SDL surface into straight RGBA bytes, at most `maxWidth` × `maxHeight`
// from its top-left corner; frees the surface.
PixelBuffer TakeSurface(SDL_Surface* surface, int maxWidth = 0, int maxHeight = 0) {
    PixelBuffer out;
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness. The input surface
    // is freed even if the conversion fails, and the caller then gets an empty buffer.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return out;
    out = PixelBuffer(maxWidth > 0 ? std::min(maxWidth, rgba->w) : rgba->w,
                      maxHeight > 0 ? std::min(maxHeight, rgba->h) : rgba->h);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because SDL may pad its rows, making rgba->pitch larger than the buffer's
    // own pitch. It also drops the columns beyond maxWidth.
    for (int y = 0; y < out.height; ++y) std::memcpy(out.At(0, y), src + y * rgba->pitch, out.pitch());
    SDL_FreeSurface(rgba);
    return out;
}

// A number attribute of the root <svg> element in pixels ("64" or "64px"); 0 when absent
// or in another unit.
float SvgAttribute(const std::string& document, const char* name) {
    const size_t open = document.find("<svg");
    if (open == std::string::npos) return 0;
    const size_t close = document.find('>', open);
    const std::string tag =
        document.substr(open, close == std::string::npos ? std::string::npos : close - open);
    // The leading space stops "width" from matching inside "stroke-width".
    const std::string key = std::string(" ") + name + "=";
    size_t at = tag.find(key);
    if (at == std::string::npos) return 0;
    at += key.size();
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return 0;
    const char quote = tag[at];
    const size_t end = tag.find(quote, at + 1);
    if (end == std::string::npos) return 0;
    std::string value = tag.substr(at + 1, end - at - 1);
    if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
    char* rest = nullptr;
    const float v = std::strtof(value.c_str(), &rest);
    // The whole value must be a number: "64px" has lost its unit by now and gives 64, while "100%"
    // leaves "%" unread and gives 0, as do negative sizes.
    return rest && *rest == '\0' && v > 0 ? v : 0;
}

SDL_Surface* DecodeSvg(const std::string& document, int width, int height) {
    // The stream reads the document's memory without copying it, so it must not outlive this call.
    // The SVG loaders leave the stream open, hence the close below. The caller frees the returned
    // surface; a width of 0 asks for the natural size.
    SDL_RWops* rw = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return s;
}

}  // namespace

TextureSource::TextureSource(std::string name, int width, int height)
    : name_(std::move(name)), id_(NextId()), width_(width), height_(height) {}

std::shared_ptr<TextureSource> TextureSource::FromPixels(std::string name, PixelBuffer pixels) {
    // The constructor is private, which rules out std::make_shared. The size is read here, before
    // the pixels are moved from.
    std::shared_ptr<TextureSource> t(new TextureSource(std::move(name), pixels.width, pixels.height));
    t->pixels_ = std::move(pixels);
    return t;
}

std::shared_ptr<TextureSource> TextureSource::FromSvg(std::string name, std::string document,
                                                      std::string& error) {
    // A document that states its size in pixels is not rasterised until it is drawn:
    // loading a scene stays cheap however large its art.
    const float width = SvgAttribute(document, "width"), height = SvgAttribute(document, "height");
    if (width > 0 && height > 0) {
        // Fractional sizes round up, so 64.2 becomes 65 and no part of the drawing falls outside
        // the natural size.
        std::shared_ptr<TextureSource> t(new TextureSource(
            std::move(name), static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))));
        t->svg_ = std::move(document);
        return t;
    }
    // With no usable size in pixels, such as a missing width or one in percent, the document is
    // decoded once to measure it. That surface is then thrown away and the text kept.
    SDL_Surface* natural = DecodeSvg(document, 0, 0);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
        error = std::string("not a valid SVG image: ") + (natural ? "it has no size" : IMG_GetError());
        if (natural) SDL_FreeSurface(natural);
        return nullptr;
    }
    std::shared_ptr<TextureSource> t(new TextureSource(std::move(name), natural->w, natural->h));
    SDL_FreeSurface(natural);
    t->svg_ = std::move(document);
    return t;
}

std::shared_ptr<TextureSource> TextureSource::LoadFile(const std::string& path, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) {
        error = "file not found or unreadable: " + error;
        return nullptr;
    }
    if (EndsWithNoCase(path, ".svg")) return FromSvg(path, std::move(bytes), error);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream itself, whether or not decoding succeeds.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        error = std::string("not a readable image: ") + IMG_GetError();
        return nullptr;
    }
    PixelBuffer pixels = TakeSurface(surface);
    if (pixels.empty()) {
        error = std::string("cannot convert the image to RGBA: ") + SDL_GetError();
        return nullptr;
    }
    return FromPixels(path, std::move(pixels));
}

PixelBuffer TextureSource::Rasterize(float scale, std::string& error) const {
    if (svg_.empty()) {
        error = "not a vector image";
        return {};
    }
    // The result is not cached, so each call decodes again. A 100 × 50 document at scale 1.5 gives
    // 150 × 75; a 10 × 10 one at 0.01 rounds to 0 and is raised to 1 × 1.
    const int w = std::max(1, static_cast<int>(std::lround(width_ * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(height_ * scale)));
    SDL_Surface* s = DecodeSvg(svg_, w, h);
    if (!s) {
        error = std::string("cannot rasterise SVG: ") + IMG_GetError();
        return {};
    }
    // The rasteriser rounds its size up: a sliver of a row or column more than asked,
    // half covered at the edge, which would show as a seam between tiles.
    return TakeSurface(s, w, h);
}

}  // namespace engine
