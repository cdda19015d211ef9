#pragma once
// SdlBackend: draws through an SDL_Renderer — the one the application made for its window
// (accelerated or software). One SDL_RenderGeometryRaw call per draw command.

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlTextureCache.h"

struct SDL_Renderer;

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
    bool reportedDrawFailure_ = false;
    PixelBox area_;
};

}  // namespace engine
