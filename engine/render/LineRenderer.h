#pragma once
// LineRenderer: a strip through `points`, `width` world units wide, drawn flat in the
// view. Width runs from startWidth to endWidth along the line, times widthMultiplier;
// colour runs from startColor to endColor, times `color`. Interior corners are mitred.
//
// Texture: the sprite's rectangle runs across the strip (v) and along it (u):
//   Stretch  the texture spans the whole line `textureScale` times
//   Tile     the texture repeats every 1 / textureScale world units (a laser beam
//            keeps its pattern's size however long it gets)
// Each repetition is its own quad, so any sprite of a sheet tiles; a line is cut into at
// most 1024 repetitions.

#include "engine/core/Asset.h"
#include "engine/core/Tintable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaterial.h"

#include <vector>

namespace engine {

enum class LineTextureMode { Stretch = 0, Tile = 1 };

class LineRenderer : public Renderer, public Tintable {
    SL_COMPONENT(LineRenderer, Renderer)
public:
    std::vector<Vector3> points;
    bool useWorldSpace = true;  // false: points are in the object's local space
    float widthMultiplier = 1;
    float startWidth = 1;
    float endWidth = 1;
    Color color = Color::White();
    Color startColor = Color::White();
    Color endColor = Color::White();
    Asset<Sprite> texture;  // none: solid colour
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float textureScale = 1;
    SpriteMaterial material = SpriteMaterial::Default;

    Color tint() const override { return color; }
    void SetTint(const Color& c) override { color = c; }

    int positionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count);
    // Logs an error for an index outside [0, positionCount()).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;

    RendererKind kind() const override { return RendererKind::Line; }
    Bounds bounds() const override;
    bool hasContent() const override { return points.size() >= 2; }
    void Draw(const RenderContext& context) override;

private:
    struct Station {
        Vector3 point;   // world
        Vector3 offset;  // world, from the centre line to the strip's left edge
        float along;     // world distance from the first point
    };
    // False when the line has no length.
    bool BuildStations();
    float WidthAt(float t) const { return widthMultiplier * (startWidth + (endWidth - startWidth) * t); }
    void DrawSegment(const RenderContext& context, const Station& a, const Station& b, float uPerUnit) const;

    std::vector<Station> stations_;  // kept between frames
};

}  // namespace engine

SL_ENUM(engine::LineTextureMode, {"Stretch", 0}, {"Tile", 1})
