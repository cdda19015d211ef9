#pragma once
// A game world for the bosses: the framework's class-wide state cleared, the game's main
// camera, and on request the game's ship (Player and PlayerController), which the bosses
// read through their seam.

#include "support/FrameworkWorld.h"

#include "engine/core/Asset.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureSource.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerController.h"

#include <vector>

namespace test {

class BossWorld {
public:
    explicit BossWorld(float dt = 1.f / 60.f) : gw_(dt) {
        ClearFrameworkState();
        gw_.AddCamera();
    }
    ~BossWorld() { ClearFrameworkState(); }

    // The game's ship at `at`; its controller's borders are x in [-3.5, 3.5], y in [-7, 7].
    engine::GameObject* AddShip(engine::Vector3 at = {0, -5, 0}) {
        engine::GameObject* ship = engine::GameObject::Create("Player");
        ship->transform()->SetPosition(at);
        ship->AddComponent<Player>();
        ship->AddComponent<PlayerController>();
        return ship;
    }

    void Step(int frames = 1) { gw_.Step(frames); }
    GameWorld& game() { return gw_; }

private:
    GameWorld gw_;
};

// `n` distinct 8×8 sprites.
inline std::vector<engine::Asset<engine::Sprite>> MakeSprites(int n) {
    std::vector<engine::Asset<engine::Sprite>> out(n);
    for (int i = 0; i < n; ++i) {
        const std::string name = "frame" + std::to_string(i);
        out[i].ptr =
            engine::Sprite::Create(engine::TextureSource::FromPixels(name, engine::PixelBuffer(8, 8)), name);
    }
    return out;
}

}  // namespace test
