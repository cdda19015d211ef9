/*
 * Keeps one entry per source id, with a normal texture and, once asked for, a silhouette. Get
 * finds or creates the entry, NeedsUpload decides whether its pixels or scale are stale, and
 * Upload remakes the texture. Entries hold their sources weakly, so the cache does not keep an
 * image alive, and Collect drops the entries whose source is gone. Clear must run while the
 * renderer still exists.
 */
#include "engine/render/SdlTextureCache.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kStepsPerOctave = 4.f;
constexpr int kLargestTexture = 4096;
}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // A renderer that reports a width limit of 0 leaves the default maximum in place.
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxTextureSize_ = std::min({kLargestTexture, info.max_texture_width, info.max_texture_height});
}

SdlTextureCache::~SdlTextureCache() {
    Clear();
}

void SdlTextureCache::Release(Entry& e) {
    if (e.normal) SDL_DestroyTexture(e.normal);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    e.normal = e.silhouette = nullptr;
}

void SdlTextureCache::Clear() {
    for (auto& [id, e] : entries_) Release(e);
    entries_.clear();
}

void SdlTextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        Release(it->second);
        it = entries_.erase(it);
    }
}

std::optional<SdlTextureCache::Info> SdlTextureCache::Find(const TextureSource& source) const {
    auto it = entries_.find(source.id());
    // An entry exists even after a failed upload, so the texture itself is tested too.
    if (it == entries_.end() || !it->second.normal) return std::nullopt;
    const Entry& e = it->second;
    return Info{e.width, e.height, e.scale, e.silhouette != nullptr};
}

// Needs a demand above zero because of the logarithm; NeedsUpload and Upload see to that. For
// demand 1.5, log2 is 0.585, times 4 is 2.34, rounded up to 3, giving 2^0.75, about 1.68. The
// clamp keeps the longer side between 1 pixel and the maximum: a 1000 pixel side with a limit of
// 4096 stops at scale 4.096.
float SdlTextureCache::BucketScale(const TextureSource& source, float demand) const {
    const float largestSide = static_cast<float>(std::max(source.width(), source.height()));
    const float stepped = std::exp2(std::ceil(std::log2(demand) * kStepsPerOctave) / kStepsPerOctave);
    return std::clamp(stepped, 1.f / largestSide, static_cast<float>(maxTextureSize_) / largestSide);
}

bool SdlTextureCache::NeedsUpload(const Entry& e, const TextureSource& source, float demand) const {
    if (!e.normal || e.version != source.version()) return true;
    if (!source.scalable() || demand <= 0) return false;
    const float wanted = BucketScale(source, demand);
    // The small margin absorbs float rounding. The gap down to half stops textures from being
    // remade back and forth: one at scale 2 is kept while the wanted scale stays between 1 and 2.
    return wanted > e.scale * 1.001f || wanted < e.scale * 0.5f;
}

SDL_Texture* SdlTextureCache::CreateTexture(const PixelBuffer& pixels) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.pitch());
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

bool SdlTextureCache::Upload(Entry& e, const TextureSource& source, float demand, std::string& error) {
    if (!source.scalable()) {
        const PixelBuffer& px = source.pixels();
        if (e.normal && e.width == px.width && e.height == px.height) {
            // Same size, new pixels: update in place.
            SDL_UpdateTexture(e.normal, nullptr, px.rgba.data(), px.pitch());
            // The silhouette still has the old alpha, so it is dropped and the next flash draw
            // rebuilds it.
            if (e.silhouette) SDL_DestroyTexture(e.silhouette);
            e.silhouette = nullptr;
            e.version = source.version();
            return true;
        }
        Release(e);
        e.normal = CreateTexture(px);
        e.width = px.width;
        e.height = px.height;
        e.scale = 1;
        e.version = source.version();
        if (!e.normal) error = SDL_GetError();
        return e.normal != nullptr;
    }
    // Without a demand the source is rasterised as for demand 1, its natural size.
    const float scale = BucketScale(source, demand > 0 ? demand : 1.f);
    PixelBuffer px = source.Rasterize(scale, error);
    if (px.empty()) return false;
    Release(e);
    e.normal = CreateTexture(px);
    e.width = px.width;
    e.height = px.height;
    e.scale = scale;
    e.version = source.version();
    if (!e.normal) error = SDL_GetError();
    return e.normal != nullptr;
}

bool SdlTextureCache::MakeSilhouette(Entry& e, const TextureSource& source) {
    if (!source.scalable()) {
        e.silhouette = CreateTexture(engine::MakeSilhouette(source.pixels()));
        return e.silhouette != nullptr;
    }
    std::string error;
    // Upload does not keep the pixels, so they are rasterised again, at the entry's scale rather
    // than the current demand, to match the normal texture's size.
    const PixelBuffer px = source.Rasterize(e.scale, error);
    if (px.empty()) return false;
    e.silhouette = CreateTexture(engine::MakeSilhouette(px));
    return e.silhouette != nullptr;
}

SDL_Texture* SdlTextureCache::Get(const TextureSource& source, bool silhouette, float demand) {
    Entry& e = entries_[source.id()];
    // A failed source is not tried again while its entry lasts, even if its version moves.
    if (e.failed) return nullptr;
    // The source must be owned by a shared_ptr: otherwise this pointer stays empty and the next
    // Collect drops the entry.
    if (e.source.expired()) e.source = source.weak_from_this();
    std::string error;
    if (NeedsUpload(e, source, demand) && !Upload(e, source, demand, error)) {
        e.failed = true;
        Log::Error("Cannot make a texture of '{}': {}", source.name(), error);
        return nullptr;
    }
    if (!silhouette) return e.normal;
    if (!e.silhouette && !MakeSilhouette(e, source)) {
        Log::Error("Cannot make the flash texture of '{}': {}", source.name(), SDL_GetError());
        // Drawing in normal colours is preferred to drawing nothing.
        return e.normal;
    }
    return e.silhouette;
}

}  // namespace engine
