/*
 * Creates a memory surface and a software renderer that draws into it, hands the renderer to
 * SdlBackend and frees both at the end.
 */
#include "engine/render/OffscreenBackend.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

SDL_Surface* MakeSurface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) Log::Error("Cannot make a {}x{} offscreen frame: {}", width, height, SDL_GetError());
    return s;
}

SDL_Renderer* MakeRenderer(SDL_Surface* surface) {
    // A failed surface is already logged, so the null passes on quietly.
    if (!surface) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) Log::Error("Cannot make the offscreen software renderer: {}", SDL_GetError());
    return r;
}

}  // namespace

OffscreenBackend::OffscreenBackend(int width, int height)
    : OffscreenBackend(MakeSurface(width, height), width, height) {}

// The base is initialised before surface_, so the surface has to arrive as a parameter to reach
// both.
OffscreenBackend::OffscreenBackend(SDL_Surface* surface, int width, int height)
    : SdlBackend(MakeRenderer(surface)), surface_(surface), width_(width), height_(height) {}

OffscreenBackend::~OffscreenBackend() {
    // Textures belong to the renderer, and the renderer draws into the surface.
    textures_.Clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    // The base destructor runs after this one, so no dangling pointer may remain.
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
