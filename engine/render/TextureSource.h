#pragma once
// TextureSource: the CPU side of a texture. A raster source holds decoded pixels (PNG
// and the other formats SDL_image reads, or a glyph atlas page); a vector source holds an
// SVG document and rasterises it at whatever size the screen needs. Back ends turn
// sources into GPU textures themselves (see SdlTextureCache); the null back end never
// does, so nothing here needs a renderer or a video driver.
//
// Texture coordinates everywhere are fractions of the source's natural size, origin at
// the top-left corner, v down: they do not change when an SVG is rasterised at another
// size.

#include "engine/render/PixelBuffer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class TextureSource : public std::enable_shared_from_this<TextureSource> {
public:
    // Decodes an image file: SVG by its ".svg" extension, anything else through
    // SDL_image's format detection. Null with `error` set when the file cannot be read or
    // is not an image.
    static std::shared_ptr<TextureSource> LoadFile(const std::string& path, std::string& error);
    static std::shared_ptr<TextureSource> FromPixels(std::string name, PixelBuffer pixels);
    // Parses the document once to learn its natural size; null with `error` when it is not SVG.
    static std::shared_ptr<TextureSource> FromSvg(std::string name, std::string document, std::string& error);

    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    const std::string& name() const { return name_; }
    // Unique for the run: back ends key their textures by it.
    uint64_t id() const { return id_; }
    // The natural size in pixels (for SVG, the document's own width and height).
    int width() const { return width_; }
    int height() const { return height_; }
    // Vector art, rasterised at the size it is drawn.
    bool scalable() const { return !svg_.empty(); }
    // Changes whenever the pixels change (a glyph atlas page gains glyphs).
    uint32_t version() const { return version_; }

    // Raster sources: the pixels. Vector sources: empty.
    const PixelBuffer& pixels() const { return pixels_; }
    // Raster sources: pixels to change in place; bumps the version.
    PixelBuffer& EditPixels() {
        ++version_;
        return pixels_;
    }
    // Vector sources: the document rasterised at `scale` × the natural size (at least
    // 1×1, aspect kept). Empty with `error` set when rasterising fails.
    PixelBuffer Rasterize(float scale, std::string& error) const;

private:
    TextureSource(std::string name, int width, int height);

    std::string name_;
    uint64_t id_;
    int width_, height_;
    uint32_t version_ = 1;
    PixelBuffer pixels_;
    std::string svg_;
};

}  // namespace engine
