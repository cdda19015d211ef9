#pragma once
// SdlTextureCache: the GPU textures of one SDL_Renderer, made from texture sources on
// first use.
//
// Raster sources are uploaded at their natural size and again when their version moves
// (a glyph atlas page gained glyphs). Vector sources are rasterised at the size they are
// drawn: the frame's largest demand (screen pixels per texel, DrawList::DemandFor) is
// rounded up to a quarter-octave step (×1.19), so small changes of window or sprite size
// reuse the texture; it is rasterised again when the demand rises above the texture's
// scale or falls below half of it. The white silhouette that the flash material draws is
// made once per texture, when first drawn. Textures of sources that no longer exist are
// freed by Collect().

#include "engine/render/TextureSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture to draw `source` with (its white silhouette when asked), made or
    // refreshed as needed. Null when it cannot be made (logged once per source).
    SDL_Texture* Get(const TextureSource& source, bool silhouette, float demand);
    void Collect();
    void Clear();

    struct Info {
        int width = 0, height = 0;  // texture size in pixels
        float scale = 1;            // texture pixels per natural pixel
        bool hasSilhouette = false;
    };
    std::optional<Info> Find(const TextureSource& source) const;
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const TextureSource> source;
        SDL_Texture* normal = nullptr;
        SDL_Texture* silhouette = nullptr;
        float scale = 1;
        uint32_t version = 0;
        int width = 0, height = 0;
        bool failed = false;
    };
    bool NeedsUpload(const Entry& e, const TextureSource& source, float demand) const;
    bool Upload(Entry& e, const TextureSource& source, float demand, std::string& error);
    bool MakeSilhouette(Entry& e, const TextureSource& source);
    SDL_Texture* CreateTexture(const PixelBuffer& pixels);
    float BucketScale(const TextureSource& source, float demand) const;
    static void Release(Entry& e);

    SDL_Renderer* renderer_;
    int maxTextureSize_ = 4096;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
