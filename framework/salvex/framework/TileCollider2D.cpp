/*
 * Checks the listed colliders against the tile map each frame and stops at the first overlap, so
 * several touching at once still invoke the bindings once. An overlap that lasts invokes them
 * again every frame.
 */
#include "framework/salvex/framework/TileCollider2D.h"

#include "engine/physics/Physics2D.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::TileCollider2D) {
    using C = Quarnel::Salvex::Framework::TileCollider2D;
    t.Field("tilemapCollider", &C::tilemapCollider).Field("colliders", &C::colliders);
    t.Field("onCollision", &C::onCollision);
}

namespace Quarnel::Salvex::Framework {

void TileCollider2D::Start() {
    // Colliders set in the data are kept as they are, without adding the children's.
    if (!colliders.empty()) return;
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>()) colliders.emplace_back(c);
}

void TileCollider2D::Update() {
    const Collider2D* tiles = tilemapCollider.get();
    if (!tiles) return;
    for (const Ref<Collider2D>& entry : colliders) {
        const Collider2D* c = entry.get();
        if (!c || !Physics2D::Distance(*c, *tiles).isOverlapped) continue;
        for (const MethodBinding& b : onCollision) b.Invoke();
        return;
    }
}

}  // namespace Quarnel::Salvex::Framework
