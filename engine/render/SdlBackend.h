#pragma once
// SdlBackend: draws through an SDL_Renderer — the one the application made for its window
// (accelerated or software). An accelerated renderer gets one SDL_RenderGeometryRaw call
// per draw command (art drawn at its own size at whole pixels and without filtering, the
// rest filtered). SDL's software renderer rasterises triangles slowly but copies
// rectangles fast, so there every upright quad of one colour is a copy (pixel for pixel,
// at a whole-pixel position, when the texture was made at the size drawn) and only the
// rest goes through the triangle path.

#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlTextureCache.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace engine {

class SdlBackend : public RenderBackend {
public:
    // Does not take ownership of the renderer.
    explicit SdlBackend(SDL_Renderer* renderer);
    ~SdlBackend() override;

    const char* name() const override { return "sdl"; }
    int width() const override;
    int height() const override;
    void BeginFrame(const Color& clear, const PixelBox& area) override;
    int Submit(const DrawList& list) override;
    bool SaveFrame(const std::string& pngPath, std::string& error) override;
    void Present() override;

    // The frame drawn so far; empty when it cannot be read.
    PixelBuffer ReadPixels() const;
    SDL_Renderer* renderer() const { return renderer_; }
    SdlTextureCache& textures() { return textures_; }

protected:
    SDL_Renderer* renderer_;
    SdlTextureCache textures_;

private:
    int DrawGeometry(const DrawList& list, const DrawCommand& c, SDL_Texture* tex, uint32_t firstIndex,
                     uint32_t indexCount);
    int DrawGeometry(const DrawVertex* first, const DrawList& list, const DrawCommand& c, SDL_Texture* tex,
                     uint32_t firstIndex, uint32_t indexCount);
    void DrawQuadsAsCopies(const DrawList& list, const DrawCommand& c, SDL_Texture* tex);
    void DrawQuadsFiltered(const DrawList& list, const DrawCommand& c, SDL_Texture* tex);
    bool TurnedCopyOf(const DrawVertex* q, const TextureSource& source, SdlTextureCache::Turned& turned,
                      SDL_FRect& dst);
    void ReportFailure(int result);

    bool software_ = false;
    std::vector<DrawVertex> snapped_;  // a command's vertices moved to whole pixels
    bool reportedDrawFailure_ = false;
    PixelBox area_;
};

}  // namespace engine
