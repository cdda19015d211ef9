#include "engine/render/SdlBackend.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstddef>

namespace engine {
namespace {

SDL_BlendMode BlendFor(SpriteMaterial m) {
    return m == SpriteMaterial::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

static_assert(sizeof(Color32) == sizeof(SDL_Color));
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

SdlBackend::~SdlBackend() {
    textures_.Clear();
}

int SdlBackend::width() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlBackend::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlBackend::BeginFrame(const Color& clear, const PixelBox& area) {
    area_ = area;
    if (!renderer_) return;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const Color32 c = Color32::From(clear);
    if (area.x == 0 && area.y == 0 && area.width == width() && area.height == height()) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect r{area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
}

int SdlBackend::Submit(const DrawList& list) {
    if (!renderer_) return 0;
    // The viewport clips to the play area and offsets everything, clip rectangles too.
    const SDL_Rect viewport{area_.x, area_.y, area_.width, area_.height};
    SDL_RenderSetViewport(renderer_, &viewport);
    const DrawVertex* v = list.vertices().data();
    const uint32_t* idx = list.indices().data();
    int calls = 0;
    bool clipped = false;
    PixelBox clip;
    for (const DrawCommand& c : list.commands()) {
        if (c.indexCount == 0) continue;
        SDL_Texture* tex = nullptr;
        if (const TextureSource* src = c.brush.texture) {
            tex = textures_.Get(*src, c.brush.material == SpriteMaterial::Flash, list.DemandFor(src));
            if (!tex) continue;
            SDL_SetTextureBlendMode(tex, BlendFor(c.brush.material));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, BlendFor(c.brush.material));
        }
        if (c.clipped != clipped || (c.clipped && !(c.clip == clip))) {
            const SDL_Rect r{c.clip.x, c.clip.y, c.clip.width, c.clip.height};
            SDL_RenderSetClipRect(renderer_, c.clipped ? &r : nullptr);
            clipped = c.clipped;
            clip = c.clip;
        }
        const DrawVertex* first = v + c.firstVertex;
        const int result =
            SDL_RenderGeometryRaw(renderer_, tex, &first->position.x, sizeof(DrawVertex),
                                  reinterpret_cast<const SDL_Color*>(&first->color), sizeof(DrawVertex),
                                  &first->uv.x, sizeof(DrawVertex), static_cast<int>(c.vertexCount),
                                  idx + c.firstIndex, static_cast<int>(c.indexCount), sizeof(uint32_t));
        if (result != 0 && !reportedDrawFailure_) {
            reportedDrawFailure_ = true;  // once: a failing renderer would fail every frame
            Log::Error("Drawing failed: {}", SDL_GetError());
        }
        ++calls;
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    // Reading the frame back (screenshots) takes the viewport's part: give it all.
    SDL_RenderSetViewport(renderer_, nullptr);
    textures_.Collect();
    return calls;
}

PixelBuffer SdlBackend::ReadPixels() const {
    const int w = width(), h = height();
    if (!renderer_ || w <= 0 || h <= 0) return {};
    PixelBuffer px(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.pitch()) != 0)
        return {};
    return px;
}

bool SdlBackend::SaveFrame(const std::string& pngPath, std::string& error) {
    PixelBuffer px = ReadPixels();
    if (px.empty()) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), px.width, px.height, 32, px.pitch(),
                                                        SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, pngPath.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    if (s) SDL_FreeSurface(s);
    return ok;
}

void SdlBackend::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
