#pragma once
// TileCollider2D: tells the level (through `onCollision`, bound in the data) when one of
// its colliders touches a tile map's collider: at most once a frame.

#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/physics/Collider2D.h"

#include <vector>

namespace Quarnel::Salvex::Framework {

class TileCollider2D : public engine::Behaviour {
    SL_COMPONENT(TileCollider2D, engine::Behaviour)
public:
    engine::Ref<engine::Collider2D> tilemapCollider;
    // Left empty, filled before the first frame with the colliders of the object and its
    // children.
    std::vector<engine::Ref<engine::Collider2D>> colliders;
    std::vector<engine::MethodBinding> onCollision;

    void Start() override;
    void Update() override;
};

}  // namespace Quarnel::Salvex::Framework
