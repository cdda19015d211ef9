#include "engine/render/SdlBackend.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

SDL_BlendMode BlendFor(SpriteMaterial m) {
    if (m == SpriteMaterial::Additive) return SDL_BLENDMODE_ADD;
    if (m == SpriteMaterial::Opaque) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

// Submit hands DrawVertex colours to SDL as SDL_Color pointers, so a change of size or offset on
// either side must stop the build.
static_assert(sizeof(Color32) == sizeof(SDL_Color));
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

// A quad's corners go around it from the bottom-left (see DrawList::AddQuad): upright
// when the sides 0-1 and 3-2 are horizontal and 0-3 and 1-2 vertical, whatever the flips.
bool Upright(const DrawVertex* q) {
    return Near(q[0].position.y, q[1].position.y) && Near(q[3].position.y, q[2].position.y) &&
           Near(q[0].position.x, q[3].position.x) && Near(q[1].position.x, q[2].position.x);
}

bool OneColour(const DrawVertex* q) {
    return q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
}

// The quad as a copy: the texture rectangle, the frame rectangle and the flips.
struct Copy {
    SDL_Rect src;
    SDL_FRect dst;
    int flip = SDL_FLIP_NONE;
};

// Texture sides within a pixel of the drawn size are drawn at that size, at a whole
// pixel: a plain copy instead of a stretch.
float Snap(float drawn, int texels) {
    return std::fabs(drawn - static_cast<float>(texels)) < 1.f ? static_cast<float>(texels) : drawn;
}

Copy CopyOf(const DrawVertex* q, int texWidth, int texHeight) {
    const DrawVertex& left = q[0].position.x <= q[1].position.x ? q[0] : q[1];
    const DrawVertex& right = &left == &q[0] ? q[1] : q[0];
    const DrawVertex& top = q[3].position.y < q[0].position.y ? q[3] : q[0];
    const DrawVertex& bottom = &top == &q[3] ? q[0] : q[3];
    Copy c;
    const float u0 = std::min(left.uv.x, right.uv.x) * texWidth,
                u1 = std::max(left.uv.x, right.uv.x) * texWidth;
    const float v0 = std::min(top.uv.y, bottom.uv.y) * texHeight,
                v1 = std::max(top.uv.y, bottom.uv.y) * texHeight;
    c.src.x = static_cast<int>(std::lround(u0));
    c.src.y = static_cast<int>(std::lround(v0));
    c.src.w = std::max(1, static_cast<int>(std::lround(u1)) - c.src.x);
    c.src.h = std::max(1, static_cast<int>(std::lround(v1)) - c.src.y);
    if (left.uv.x > right.uv.x) c.flip |= SDL_FLIP_HORIZONTAL;
    if (top.uv.y > bottom.uv.y) c.flip |= SDL_FLIP_VERTICAL;
    const float w = Snap(right.position.x - left.position.x, c.src.w);
    const float h = Snap(bottom.position.y - top.position.y, c.src.h);
    const float cx = (left.position.x + right.position.x) * 0.5f,
                cy = (top.position.y + bottom.position.y) * 0.5f;
    c.dst = {std::round(cx - w * 0.5f), std::round(cy - h * 0.5f), w, h};
    return c;
}

}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), software_(IsSoftware(renderer)) {}

// SDL_DestroyRenderer also frees the renderer's textures, so this object must be destroyed before
// the renderer; otherwise the cache would release dead handles.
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
        if (software_ && c.quads)
            DrawQuadsAsCopies(list, c, tex);
        else if (tex && c.quads)
            DrawQuadsFiltered(list, c, tex);
        else
            ReportFailure(DrawGeometry(list, c, tex, 0, c.indexCount));
        ++calls;
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    // Reading the frame back (screenshots) takes the viewport's part: give it all.
    SDL_RenderSetViewport(renderer_, nullptr);
    textures_.Collect();
    return calls;
}

void SdlBackend::ReportFailure(int result) {
    if (result == 0 || reportedDrawFailure_) return;
    reportedDrawFailure_ = true;  // once: a failing renderer would fail every frame
    Log::Error("Drawing failed: {}", SDL_GetError());
}

// A command whose quads all show their texture pixel for pixel is drawn at whole pixels
// without filtering, which a software GL fills much faster and which looks the same; any
// other is filtered.
void SdlBackend::DrawQuadsFiltered(const DrawList& list, const DrawCommand& c, SDL_Texture* tex) {
    const DrawVertex* v = list.vertices().data() + c.firstVertex;
    int texWidth = 0, texHeight = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &texWidth, &texHeight);
    snapped_.assign(v, v + c.vertexCount);
    bool exact = true;
    for (uint32_t k = 0; exact && k < c.vertexCount / 4; ++k) {
        DrawVertex* q = snapped_.data() + 4 * k;
        if (!Upright(q)) {
            exact = false;
            break;
        }
        const Copy copy = CopyOf(q, texWidth, texHeight);
        exact = copy.dst.w == static_cast<float>(copy.src.w) && copy.dst.h == static_cast<float>(copy.src.h);
        const float left = std::min(q[0].position.x, q[1].position.x),
                    top = std::min(q[0].position.y, q[3].position.y);
        for (int i = 0; i < 4; ++i) {
            q[i].position.x = q[i].position.x == left ? copy.dst.x : copy.dst.x + copy.dst.w;
            q[i].position.y = q[i].position.y == top ? copy.dst.y : copy.dst.y + copy.dst.h;
        }
    }
    SDL_SetTextureScaleMode(tex, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    ReportFailure(DrawGeometry(exact ? snapped_.data() : v, list, c, tex, 0, c.indexCount));
}

// Indices [firstIndex, firstIndex + indexCount) of the command.
int SdlBackend::DrawGeometry(const DrawList& list, const DrawCommand& c, SDL_Texture* tex,
                             uint32_t firstIndex, uint32_t indexCount) {
    return DrawGeometry(list.vertices().data() + c.firstVertex, list, c, tex, firstIndex, indexCount);
}

// The same with the command's vertices taken from `first`.
int SdlBackend::DrawGeometry(const DrawVertex* first, const DrawList& list, const DrawCommand& c,
                             SDL_Texture* tex, uint32_t firstIndex, uint32_t indexCount) {
    return SDL_RenderGeometryRaw(renderer_, tex, &first->position.x, sizeof(DrawVertex),
                                 reinterpret_cast<const SDL_Color*>(&first->color), sizeof(DrawVertex),
                                 &first->uv.x, sizeof(DrawVertex), static_cast<int>(c.vertexCount),
                                 list.indices().data() + c.firstIndex + firstIndex,
                                 static_cast<int>(indexCount), sizeof(uint32_t));
}

// A turned quad of a whole small texture, not mirrored, as a copy of the texture turned
// to the nearest of SdlTextureCache::kTurnSteps angles (5.6° apart): small art such as
// particles, which SDL's triangles would fill several times slower. Art of any size
// turned exactly a quarter is such a copy too, as that turn loses nothing. False when it
// is not such a quad.
bool SdlBackend::TurnedCopyOf(const DrawVertex* q, const TextureSource& source,
                              SdlTextureCache::Turned& turned, SDL_FRect& dst) {
    const Vector2 e1 = q[1].position - q[0].position, e2 = q[3].position - q[0].position;
    const float l1 = glm::length(e1), l2 = glm::length(e2);
    if (l1 < 1e-3f || l2 < 1e-3f || std::fabs(glm::dot(e1, e2)) > 0.01f * l1 * l2) return false;
    // Not mirrored: along the image's x to the right and its y down, as drawn upright.
    if (e1.x * -e2.y - e1.y * -e2.x <= 0) return false;
    // The whole texture, corners as AddQuad gives them.
    if (!(Near(q[3].uv.x, 0) && Near(q[3].uv.y, 0) && Near(q[1].uv.x, 1) && Near(q[1].uv.y, 1))) return false;
    constexpr float kStep = 6.2831853f / SdlTextureCache::kTurnSteps;
    int step = static_cast<int>(std::lround(std::atan2(e1.y, e1.x) / kStep)) % SdlTextureCache::kTurnSteps;
    if (step < 0) step += SdlTextureCache::kTurnSteps;
    const bool quarter = Near(e1.x, 0) || Near(e1.y, 0);
    if (!textures_.GetTurned(source, step, quarter, turned)) return false;
    // The drawn size over the size turned, the same both ways for the art this serves.
    // The drawn size over the size turned: a quarter turn keeps each side's own scale (the
    // image's width runs up the frame), other turns take their mean, the same both ways
    // for the small art they serve.
    const float sx = l1 / static_cast<float>(turned.baseWidth),
                sy = l2 / static_cast<float>(turned.baseHeight);
    const float across = quarter && Near(e1.x, 0) ? sy : 0.5f * (sx + sy);
    const float down = quarter && Near(e1.x, 0) ? sx : 0.5f * (sx + sy);
    const Vector2 centre = (q[0].position + q[2].position) * 0.5f;
    const float w = Snap(turned.width * across, turned.width), h = Snap(turned.height * down, turned.height);
    dst = {std::round(centre.x - w * 0.5f), std::round(centre.y - h * 0.5f), w, h};
    return true;
}

// Upright quads of one colour are copies, and so are small turned ones; runs of the others
// go through the triangles.
void SdlBackend::DrawQuadsAsCopies(const DrawList& list, const DrawCommand& c, SDL_Texture* tex) {
    const DrawVertex* v = list.vertices().data() + c.firstVertex;
    const uint32_t quads = c.vertexCount / 4;
    int texWidth = 0, texHeight = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &texWidth, &texHeight);
    uint32_t pending = 0, pendingFrom = 0;  // a run of quads for the triangle path
    const auto flush = [&] {
        if (pending) ReportFailure(DrawGeometry(list, c, tex, pendingFrom * 6, pending * 6));
        pending = 0;
    };
    Color32 mod;
    const bool mayTurn = tex && c.brush.material != SpriteMaterial::Flash;
    for (uint32_t k = 0; k < quads; ++k) {
        const DrawVertex* q = v + 4 * k;
        const bool one = OneColour(q), upright = one && Upright(q);
        SdlTextureCache::Turned turned;
        SDL_FRect dst;
        if (one && !upright && mayTurn && TurnedCopyOf(q, *c.brush.texture, turned, dst)) {
            flush();
            const Color32 col = q[0].color;
            SDL_SetTextureBlendMode(turned.texture, BlendFor(c.brush.material));
            SDL_SetTextureColorMod(turned.texture, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(turned.texture, col.a);
            ReportFailure(SDL_RenderCopyF(renderer_, turned.texture, nullptr, &dst));
            continue;
        }
        if (!upright) {
            if (!pending) pendingFrom = k;
            ++pending;
            continue;
        }
        flush();
        const Color32 col = q[0].color;
        if (!tex) {
            const SDL_FRect r{
                std::min(q[0].position.x, q[1].position.x), std::min(q[0].position.y, q[3].position.y),
                std::fabs(q[1].position.x - q[0].position.x), std::fabs(q[0].position.y - q[3].position.y)};
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(renderer_, &r);
            continue;
        }
        if (!(col == mod)) {
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            mod = col;
        }
        const Copy copy = CopyOf(q, texWidth, texHeight);
        // The plain copy where nothing is mirrored: SDL's software renderer does every
        // mirrored copy through a scratch surface of its own.
        if (copy.flip == SDL_FLIP_NONE)
            ReportFailure(SDL_RenderCopyF(renderer_, tex, &copy.src, &copy.dst));
        else
            ReportFailure(SDL_RenderCopyExF(renderer_, tex, &copy.src, &copy.dst, 0, nullptr,
                                            static_cast<SDL_RendererFlip>(copy.flip)));
    }
    flush();
    if (tex && !(mod == Color32{})) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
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
    // The surface borrows the memory of px instead of copying it, so px must outlive the surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), px.width, px.height, 32, px.pitch(),
                                                        SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, pngPath.c_str()) == 0;
    // IMG_GetError reads the same message as SDL_GetError, so it also covers a surface that could
    // not be created.
    if (!ok) error = IMG_GetError();
    if (s) SDL_FreeSurface(s);
    return ok;
}

void SdlBackend::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
