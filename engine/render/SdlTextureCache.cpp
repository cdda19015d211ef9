/*
 * Keeps the textures of each source in an entry of up to three sizes and hands the backend the one
 * that suits the current drawing. Get finds or creates the entry, lets RasterTexture or
 * VectorTexture choose or make a variant, and records it as current; Find and GetTurned read that
 * record, so they answer for the last Get of the source. Everything uploaded passes through
 * CreateTexture or UpdateTexture, which write the one format chosen in the constructor. Collect
 * advances the frame counter on which the demand history and the replacement of old sizes rest, so
 * it has to run once per frame.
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
constexpr int kConvertBytes = 256 * 1024;  // the scratch of one band of converted rows

// The texture format that draws without converting a pixel: the window's own layout with
// an alpha byte (an X11 window is usually RGB888, drawn best from ARGB8888), else the
// renderer's first choice.
uint32_t NativeFormat(SDL_Renderer* renderer, const SDL_RendererInfo* info) {
    // A renderer made for a surface has no window; the format then comes from the renderer's own
    // list.
    SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
    const uint32_t windowFormat =
        window ? SDL_GetWindowPixelFormat(window) : static_cast<uint32_t>(SDL_PIXELFORMAT_UNKNOWN);
    if (windowFormat == SDL_PIXELFORMAT_RGB888 || windowFormat == SDL_PIXELFORMAT_ARGB8888)
        return SDL_PIXELFORMAT_ARGB8888;
    if (windowFormat == SDL_PIXELFORMAT_BGR888 || windowFormat == SDL_PIXELFORMAT_ABGR8888)
        return SDL_PIXELFORMAT_ABGR8888;
    // Only a format with alpha and four bytes a pixel is taken from the list: UpdateTexture relies
    // on every format being as wide as RGBA32.
    if (info && info->num_texture_formats > 0 && SDL_ISPIXELFORMAT_ALPHA(info->texture_formats[0]) &&
        SDL_BYTESPERPIXEL(info->texture_formats[0]) == 4)
        return info->texture_formats[0];
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    const bool known = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0;
    // A renderer that reports a width of 0 states no limit, so the default of 4096 stays.
    if (known && info.max_texture_width > 0)
        maxTextureSize_ = std::min({kLargestTexture, info.max_texture_width, info.max_texture_height});
    format_ = NativeFormat(renderer_, known ? &info : nullptr);
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The renderer must still exist here, because SDL_DestroyRenderer frees the textures that belong
// to it.
SdlTextureCache::~SdlTextureCache() {
    Clear();
}

void SdlTextureCache::Release(Variant& v) {
    if (v.normal) SDL_DestroyTexture(v.normal);
    if (v.silhouette) SDL_DestroyTexture(v.silhouette);
    for (Turned& t : v.turned)
        if (t.texture) SDL_DestroyTexture(t.texture);
    // The handles are plain pointers, so they are destroyed before this reset loses them. The
    // reset also puts lastUsed back to 0, which makes the slot the first choice of Rasterise.
    v = {};
}

void SdlTextureCache::Release(Entry& e) {
    for (Variant& v : e.variants) Release(v);
    // The version, the demand history and the failed mark survive; only the textures go.
    e.current = -1;
}

void SdlTextureCache::Clear() {
    for (auto& [id, e] : entries_) Release(e);
    entries_.clear();
}

void SdlTextureCache::Collect() {
    // VectorTexture takes a new number here as a new frame: without it the demand history would
    // stand still.
    ++frame_;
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
    if (it == entries_.end() || it->second.current < 0) return std::nullopt;
    const Entry& e = it->second;
    const Variant& v = e.variants[static_cast<size_t>(e.current)];
    const int sizes = static_cast<int>(
        std::count_if(e.variants.begin(), e.variants.end(), [](const Variant& x) { return x.normal; }));
    return Info{v.width, v.height, v.scale, v.silhouette != nullptr, sizes};
}

// The size asked of the rasteriser (which may round it its own way), width and height.
uint64_t SdlTextureCache::SizeKey(const TextureSource& source, float scale) {
    // A 100x50 source at 0.5 gives 50 in the high half and 25 in the low half; 0.501 rounds to the
    // same key and so finds the same texture. A side is at least 1 pixel.
    const auto side = [&](int natural) {
        return static_cast<uint64_t>(std::max(1L, std::lround(static_cast<float>(natural) * scale)));
    };
    return side(source.width()) << 32 | side(source.height());
}

// Keeps the longer side between 1 pixel and the largest texture: for a 100x50 source and a limit
// of 4096, between 0.01 and 40.96. The source must have a side above zero.
float SdlTextureCache::ClampScale(const TextureSource& source, float scale) const {
    const float largestSide = static_cast<float>(std::max(source.width(), source.height()));
    return std::clamp(scale, 1.f / largestSide, static_cast<float>(maxTextureSize_) / largestSide);
}

// Rounds up, so the texture is shrunk when drawn and not enlarged, unless the size limit cuts it.
// A demand of 1.3 is 1.51 steps above 1, goes up to 2 steps and gives 1.41. The demand must be
// positive for the logarithm.
float SdlTextureCache::BucketScale(const TextureSource& source, float demand) const {
    return ClampScale(source, std::exp2(std::ceil(std::log2(demand) * kStepsPerOctave) / kStepsPerOctave));
}

// Pixels are converted once here, so no draw swizzles channels; a band of rows at a time,
// so the scratch stays small whatever the texture's size.
void SdlTextureCache::UpdateTexture(SDL_Texture* texture, const PixelBuffer& pixels) {
    if (format_ == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.pitch());
        return;
    }
    const int pitch = pixels.pitch();
    // With a pitch of 4096 bytes a band is 64 rows, and an image of 100 rows goes up as 64 and 36.
    // The outer max keeps a band at one row when a single row exceeds the scratch size, so the
    // loop always advances.
    const int band = std::max(1, std::min(pixels.height, kConvertBytes / std::max(pitch, 1)));
    converted_.resize(static_cast<size_t>(band) * pitch);
    for (int y = 0; y < pixels.height; y += band) {
        const int rows = std::min(band, pixels.height - y);
        // One pitch serves both sides because source and target both take four bytes a pixel.
        SDL_ConvertPixels(pixels.width, rows, SDL_PIXELFORMAT_RGBA32, pixels.At(0, y), pitch, format_,
                          converted_.data(), pitch);
        const SDL_Rect r{0, y, pixels.width, rows};
        SDL_UpdateTexture(texture, &r, converted_.data(), pitch);
    }
}

SDL_Texture* SdlTextureCache::CreateTexture(const PixelBuffer& pixels) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!t) return nullptr;
    UpdateTexture(t, pixels);
    // SDL's software renderer stretches with filtering ten times slower than without;
    // what it stretches is small (particles, art between two sizes), as the rest is
    // copied at its size, and its triangles never filter anyway.
    SDL_SetTextureScaleMode(t, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

SdlTextureCache::Variant* SdlTextureCache::RasterTexture(Entry& e, const TextureSource& source,
                                                         std::string& error) {
    Variant& v = e.variants[0];
    e.current = 0;
    // Same version, same pixels: the usual case of a frame, with no upload.
    if (v.normal && e.version == source.version()) return &v;
    const PixelBuffer& px = source.pixels();
    e.version = source.version();
    if (v.normal && v.width == px.width && v.height == px.height) {
        // Same size, new pixels: update in place; what was made from the old ones goes.
        UpdateTexture(v.normal, px);
        if (v.silhouette) SDL_DestroyTexture(v.silhouette);
        v.silhouette = nullptr;
        for (Turned& t : v.turned)
            if (t.texture) SDL_DestroyTexture(t.texture);
        v.turned = {};
        // GetTurned makes its copies from these kept pixels and would go on turning the old image.
        v.pixels = {};
        return &v;
    }
    Release(v);
    v.normal = CreateTexture(px);
    v.width = px.width;
    v.height = px.height;
    if (!v.normal) {
        error = SDL_GetError();
        // With no current variant, Find and GetTurned report nothing for this source.
        e.current = -1;
        return nullptr;
    }
    return &v;
}

SdlTextureCache::Variant* SdlTextureCache::Rasterise(Entry& e, const TextureSource& source, float scale,
                                                     std::string& error) {
    // Runs before a slot is given up, so a source that yields no pixels costs no kept size.
    PixelBuffer px = source.Rasterize(scale, error);
    if (px.empty()) return nullptr;
    // The slot of the size drawn longest ago.
    auto slot = std::min_element(e.variants.begin(), e.variants.end(),
                                 [](const Variant& a, const Variant& b) { return a.lastUsed < b.lastUsed; });
    // An empty slot has lastUsed 0 while frames count from 1, so empty slots are filled before a
    // kept size is replaced.
    Release(*slot);
    slot->normal = CreateTexture(px);
    if (!slot->normal) {
        error = SDL_GetError();
        return nullptr;
    }
    slot->width = px.width;
    slot->height = px.height;
    slot->scale = scale;
    // The key holds the size asked for, not the size received, since VectorTexture looks it up by
    // the size it asks for.
    slot->key = SizeKey(source, scale);
    ++rasterisations_;
    return &*slot;
}

// Example of a sprite growing: demand 1.0 in its first frame is rasterised exactly. At 1.1 the
// demand has moved and exceeds the texture, so the step 1.19 is made. At 1.15 that texture serves,
// and if the next frame asks for 1.15 again, the demand is settled and 1.15 is rasterised exactly.
SdlTextureCache::Variant* SdlTextureCache::VectorTexture(Entry& e, const TextureSource& source, float demand,
                                                         std::string& error) {
    if (e.version != source.version()) {
        Release(e);
        e.version = source.version();
    }
    // Judged against the demand of the frame before: a source drawn by several commands
    // of one frame gets one answer.
    if (e.demandFrame != frame_) {
        e.previousDemand = e.lastDemand;
        e.lastDemand = demand;
        e.demandFrame = frame_;
    }
    // A source's first drawing counts as settled: most art is drawn at one size.
    const bool settled =
        demand > 0 && (e.previousDemand <= 0 || std::fabs(demand - e.previousDemand) <= demand * 1e-3f);
    Variant* current = e.current >= 0 ? &e.variants[static_cast<size_t>(e.current)] : nullptr;
    // Without a usable demand the texture in use will do; if there is none, the natural size is
    // made, as a demand of 1 falls exactly on a step.
    if (demand <= 0) {
        if (current && current->normal) return current;
        demand = 1;
    }
    const float exact = ClampScale(source, demand);
    const uint64_t key = SizeKey(source, exact);
    // A kept texture of the exact size comes before the stretched current one, settled or not.
    for (Variant& v : e.variants)
        if (v.normal && v.key == key) return &v;
    if (!settled && current && current->normal && exact <= current->scale * 1.001f &&
        exact >= current->scale * 0.5f)
        return current;
    return Rasterise(e, source, settled ? exact : BucketScale(source, demand), error);
}

bool SdlTextureCache::MakeSilhouette(Variant& v, const TextureSource& source) {
    if (!source.scalable()) {
        v.silhouette = CreateTexture(engine::MakeSilhouette(source.pixels()));
        return v.silhouette != nullptr;
    }
    std::string error;
    // The pixels of a vector variant are not kept after upload, so they are rasterised again at
    // the variant's own scale, which makes the silhouette match it in size.
    const PixelBuffer px = source.Rasterize(v.scale, error);
    if (px.empty()) return false;
    v.silhouette = CreateTexture(engine::MakeSilhouette(px));
    return v.silhouette != nullptr;
}

bool SdlTextureCache::GetTurned(const TextureSource& source, int step, bool exactQuarter, Turned& out) {
    auto it = entries_.find(source.id());
    if (it == entries_.end() || it->second.current < 0 || step < 0 || step >= kTurnSteps) return false;
    Entry& e = it->second;
    Variant& v = e.variants[static_cast<size_t>(e.current)];
    const bool small = v.width <= kTurnLargest && v.height <= kTurnLargest;
    // Steps 0, 16, 32 and 48 are the quarter turns; larger art passes only at these, and only when
    // the caller says the angle is exact.
    if (!v.normal || !(small || (exactQuarter && step % (kTurnSteps / 4) == 0))) return false;
    Turned& t = v.turned[static_cast<size_t>(step)];
    if (!t.texture) {
        if (v.pixels.empty()) {
            std::string error;
            // Fetched for the first turned copy only; the other steps of this size start from the
            // same pixels.
            v.pixels = source.scalable() ? source.Rasterize(v.scale, error) : source.pixels();
            if (v.pixels.empty()) return false;
        }
        const PixelBuffer px = MakeTurned(v.pixels, static_cast<float>(step) * 6.2831853f / kTurnSteps);
        t.texture = CreateTexture(px);
        if (!t.texture) return false;
        t.width = px.width;
        t.height = px.height;
        t.baseWidth = v.pixels.width;
        t.baseHeight = v.pixels.height;
    }
    // The caller gets a copy of the record, but the texture stays the cache's and goes when its
    // variant is released.
    out = t;
    return true;
}

SDL_Texture* SdlTextureCache::Get(const TextureSource& source, bool silhouette, float demand) {
    Entry& e = entries_[source.id()];
    // A failure sticks until the entry is removed by Collect or Clear, so a bad source is neither
    // retried nor logged every frame.
    if (e.failed) return nullptr;
    // A new entry holds an empty weak pointer, which counts as expired. The source must be owned
    // by a shared_ptr: otherwise this stays expired and Collect drops the entry at its next run.
    if (e.source.expired()) e.source = source.weak_from_this();
    std::string error;
    Variant* v =
        source.scalable() ? VectorTexture(e, source, demand, error) : RasterTexture(e, source, error);
    if (!v) {
        e.failed = true;
        Log::Error("Cannot make a texture of '{}': {}", source.name(), error);
        return nullptr;
    }
    v->lastUsed = frame_;
    e.current = static_cast<int>(v - e.variants.data());
    if (!silhouette) return v->normal;
    // A missing silhouette falls back to the normal texture and does not mark the entry as failed,
    // so the next request tries again.
    if (!v->silhouette && !MakeSilhouette(*v, source)) {
        Log::Error("Cannot make the flash texture of '{}': {}", source.name(), SDL_GetError());
        return v->normal;
    }
    return v->silhouette;
}

}  // namespace engine
