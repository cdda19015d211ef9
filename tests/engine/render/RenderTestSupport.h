#pragma once
// Shared pieces of the rendering tests: the fixture folder, a main camera and solid
// textures made in code.

#include "engine/core/AssetCache.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureSource.h"

#include <memory>
#include <string>

namespace rendertest {

inline std::string FixtureDir() {
    return std::string(STARLANCE_SOURCE_DIR) + "/tests/engine/render/fixtures";
}

// A camera tagged "MainCamera" at z = -10 looking along +z.
inline engine::Camera* MakeCamera(float halfHeight = 8.f, engine::Vector3 position = {0, 0, -10}) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = halfHeight;
    return camera;
}

inline std::shared_ptr<engine::TextureSource> SolidTexture(const std::string& name, engine::Color32 c,
                                                           int w = 4, int h = 4) {
    engine::PixelBuffer px(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = px.At(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return engine::TextureSource::FromPixels(name, std::move(px));
}

// A sprite of one unit square (at 100 pixels per unit) over the texture.
inline std::shared_ptr<engine::Sprite> UnitSprite(std::shared_ptr<const engine::TextureSource> texture,
                                                  engine::Vector2 pivot = {0.5f, 0.5f}) {
    const float ppu = static_cast<float>(texture->width());
    return engine::Sprite::Create(std::move(texture), "unit", {}, pivot, ppu);
}

}  // namespace rendertest
