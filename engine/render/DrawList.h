#pragma once
// DrawList: the batcher that all drawing of a frame goes through, world and UI alike.
//
// Everything is pushed in the order it must appear (later on top). Consecutive pushes
// with the same brush (texture and material) and the same clip rectangle merge into one
// command, and every command is one draw call of the back end, so callers that keep
// equal brushes together get few draw calls. Nothing is reordered.
//
// Coordinates: positions are screen pixels as engine::Screen defines them — origin at
// the bottom-left corner of the screen, y up — the same numbers Camera::WorldToScreenPoint
// returns; the back end places the screen in its frame (see RenderBackend). Texture
// coordinates are fractions of the texture source, (0, 0) its top-left corner, v down
// (Sprite::uv() gives a sprite's rectangle). A null texture draws solid colour.
//
// The world is pushed first by the RenderSystem; screen-space overlays (the UI) then push
// from RenderSystem::AddOverlay callbacks:
//
//   void Canvas::DrawOverlay(engine::DrawList& list) {
//       list.SetClip({x, y, w, h});  // only what lies inside is drawn, until ClearClip()
//       list.AddRect({sprite->texture.get(), SpriteMaterial::Default}, rect, sprite->uv(), color);
//       DrawText(list, layout, placement, color);  // glyphs, see TextLayout.h
//       list.ClearClip();
//   }
//
// Storage is kept between frames, so a steady frame allocates nothing.

#include "engine/core/Math.h"
#include "engine/core/PixelBox.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaterial.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class TextureSource;

// A colour as the back ends take it: 8 bits per channel, straight alpha.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(const Color& c);
    friend bool operator==(const Color32&, const Color32&) = default;
};

// What geometry is filled with.
struct DrawBrush {
    const TextureSource* texture = nullptr;
    SpriteMaterial material = SpriteMaterial::Default;
    friend bool operator==(const DrawBrush&, const DrawBrush&) = default;
};

// A rectangle in screen pixels: (x, y) is its bottom-left corner, y up.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// One vertex as stored: screen pixels with a top-left origin and y down (converted from
// screen coordinates on push), then colour and texture coordinate. The layout matches
// what SDL_RenderGeometryRaw reads.
struct DrawVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

struct DrawCommand {
    DrawBrush brush;
    bool clipped = false;
    PixelBox clip;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;  // indices count from firstVertex
    // Only quads: quad k is vertices 4k to 4k+3 (corners in AddQuad's order) and indices
    // 6k to 6k+5.
    bool quads = true;
};

class DrawList {
public:
    // Empties the list for a new frame of a screen of the given size in pixels.
    void Reset(int targetWidth, int targetHeight);
    int targetWidth() const { return width_; }
    int targetHeight() const { return height_; }

    // Restricts the following pushes to the rectangle (screen pixels, y up).
    void SetClip(const ScreenRect& rect);
    void ClearClip() { clipped_ = false; }

    // A quadrilateral. Corners go around it: for an upright quad bottom-left,
    // bottom-right, top-right, top-left. Each corner has its own texture coordinate and
    // colour.
    void AddQuad(const DrawBrush& brush, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                 const Color32 (&colors)[4]);
    // The same with one colour; corner i gets the matching corner of `uv` (bottom-left
    // (u0, v1), bottom-right (u1, v1), top-right (u1, v0), top-left (u0, v0)).
    void AddQuad(const DrawBrush& brush, const Vector2 (&corners)[4], const UvRect& uv, Color32 color);
    // An upright rectangle (screen pixels, y up), the usual UI image.
    void AddRect(const DrawBrush& brush, const ScreenRect& rect, const UvRect& uv, Color32 color);
    // Any triangles: `indices` count from the first of `positions`; all spans but
    // `indices` have one entry per vertex.
    void AddTriangles(const DrawBrush& brush, std::span<const Vector2> positions,
                      std::span<const Vector2> uvs, std::span<const Color32> colors,
                      std::span<const uint32_t> indices);

    // For back ends and statistics.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }
    // The largest on-screen pixels per texel a vector source was drawn at this frame
    // (0 when it was not drawn): the size back ends rasterise it at.
    float DemandFor(const TextureSource* texture) const;

private:
    struct Demand {
        const TextureSource* texture;
        float scale;
    };
    // The command new geometry of this brush goes into, starting one when state changes.
    DrawCommand& CommandFor(const DrawBrush& brush);
    DrawVertex MakeVertex(const Vector2& screen, const Color32& color, const Vector2& uv) const {
        return {{screen.x, static_cast<float>(height_) - screen.y}, color, uv};
    }
    void RecordDemand(const TextureSource* texture, const Vector2* p, const Vector2* uv, int a, int b, int c);

    int width_ = 0, height_ = 0;
    bool clipped_ = false;
    PixelBox clip_;
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Demand> demands_;
    size_t lastDemand_ = 0;
};

}  // namespace engine
