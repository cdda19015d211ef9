#pragma once
// SpriteRenderer: draws a sprite at its object's transform, its pivot on the object's
// position. Flipping mirrors the sprite about the pivot.
// A sprite with content regions (see Sprite.h) draws only those, and of them only the ones
// on screen.

#include "engine/core/Asset.h"
#include "engine/core/Tintable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaterial.h"

namespace engine {

class SpriteRenderer : public Renderer, public Tintable {
    SL_COMPONENT(SpriteRenderer, Renderer)
public:
    Asset<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteMaterial material = SpriteMaterial::Default;

    Color tint() const override { return color; }
    void SetTint(const Color& c) override { color = c; }

    // A sprite made in code (no data path).
    void SetSprite(std::shared_ptr<const Sprite> s) { sprite = {std::move(s), ""}; }

    // World box of the sprite honouring pivot, flip, scale and rotation; a zero box at
    // the object's position when there is no sprite.
    RendererKind kind() const override { return RendererKind::Sprite; }
    Bounds bounds() const override;
    bool hasContent() const override { return sprite.get() != nullptr; }
    void Draw(const RenderContext& context) override;

private:
    // Local corners: bottom-left, bottom-right, top-right, top-left of the unflipped sprite.
    void LocalCorners(Vector3 (&out)[4]) const;
    void DrawRegions(const RenderContext& context, const Sprite& s, const Matrix4& toScreen) const;
};

}  // namespace engine
