#pragma once
// SdlTextureCache: the GPU textures of one SDL_Renderer, made from texture sources on
// first use, in the pixel layout of the window they are drawn into.
//
// Raster sources are uploaded at their natural size and again when their version moves
// (a glyph atlas page gained glyphs). Vector sources are rasterised at the size they are
// drawn, so the largest drawing of a source is copied pixel for pixel: the frame's largest
// demand (screen pixels per texel, DrawList::DemandFor) is rasterised exactly when the
// source is first drawn and whenever it holds for two frames in a row. While it changes
// from frame to frame (a sprite growing) the texture is not remade every frame: the one in
// use serves while the demand stays between half its scale and its scale, else the demand
// rounded up to a quarter-octave step (×1.19) is rasterised. A source keeps its last few
// sizes (cached by pixel size, least recently used one replaced), so art that goes back
// and forth between sizes is rasterised once per size. The white silhouette that the flash
// material draws is made per size, when first drawn. Textures of sources that no longer
// exist are freed by Collect().

#include "engine/render/TextureSource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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
    // Once per frame, after drawing: frees the textures of sources that are gone.
    void Collect();
    void Clear();

    struct Info {
        int width = 0, height = 0;  // size in pixels of the texture last drawn
        float scale = 1;            // texture pixels per natural pixel
        bool hasSilhouette = false;
        int sizes = 0;  // sizes of the source kept
    };
    std::optional<Info> Find(const TextureSource& source) const;

    // For a renderer that copies faster than it rasterises triangles: the texture last
    // returned for `source` by Get, turned by `step` of kTurnSteps steps of a full turn
    // (made on first use, kept with that size of the source), with the size of the texture
    // it was turned from. False for silhouettes, which are drawn as triangles, and for art
    // larger than kTurnLargest pixels a side, unless it is drawn turned by exactly a
    // quarter turn (`exactQuarter`), which turns pixel for pixel.
    static constexpr int kTurnSteps = 64;
    static constexpr int kTurnLargest = 64;
    struct Turned {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;          // the turned texture
        int baseWidth = 0, baseHeight = 0;  // the texture it was turned from
    };
    bool GetTurned(const TextureSource& source, int step, bool exactQuarter, Turned& out);
    size_t size() const { return entries_.size(); }
    // Vector rasterisations made so far.
    int rasterisations() const { return rasterisations_; }

private:
    static constexpr int kSizesKept = 3;
    struct Variant {
        SDL_Texture* normal = nullptr;
        SDL_Texture* silhouette = nullptr;
        float scale = 1;
        int width = 0, height = 0;
        uint64_t key = 0;  // SizeKey of the size asked for
        uint64_t lastUsed = 0;
        PixelBuffer pixels;  // kept once it is drawn turned: what the turned copies are made from
        std::array<Turned, kTurnSteps> turned{};
    };
    struct Entry {
        std::weak_ptr<const TextureSource> source;
        std::array<Variant, kSizesKept> variants;  // raster sources use the first only
        int current = -1;                          // the variant last drawn
        uint32_t version = 0;
        float lastDemand = 0, previousDemand = 0;  // this frame's and the frame before's
        uint64_t demandFrame = 0;
        bool failed = false;
    };
    Variant* RasterTexture(Entry& e, const TextureSource& source, std::string& error);
    Variant* VectorTexture(Entry& e, const TextureSource& source, float demand, std::string& error);
    Variant* Rasterise(Entry& e, const TextureSource& source, float scale, std::string& error);
    bool MakeSilhouette(Variant& v, const TextureSource& source);
    SDL_Texture* CreateTexture(const PixelBuffer& pixels);
    void UpdateTexture(SDL_Texture* texture, const PixelBuffer& pixels);
    static uint64_t SizeKey(const TextureSource& source, float scale);
    float ClampScale(const TextureSource& source, float scale) const;
    float BucketScale(const TextureSource& source, float demand) const;
    static void Release(Variant& v);
    static void Release(Entry& e);

    SDL_Renderer* renderer_;
    int maxTextureSize_ = 4096;
    uint32_t format_ = 0;             // every texture's pixel format (SDL_PIXELFORMAT_*)
    std::vector<uint8_t> converted_;  // pixels on their way into that format
    bool software_ = false;           // SDL's software renderer
    uint64_t frame_ = 1;
    int rasterisations_ = 0;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
