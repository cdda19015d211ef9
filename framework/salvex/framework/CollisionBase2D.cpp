#include "framework/salvex/framework/CollisionBase2D.h"

#include "framework/salvex/framework/CollisionMonitor2D.h"

SL_REFLECT(Quarnel::Salvex::Framework::CollisionBase2D) {
    using C = Quarnel::Salvex::Framework::CollisionBase2D;
    t.Field("group", &C::group).Field("colliders", &C::colliders).Field("_suspended", &C::_suspended);
}

namespace Quarnel::Salvex::Framework {

void CollisionBase2D::Awake() {
    if (!colliders.empty()) return;
    for (engine::Collider2D* c : gameObject()->GetComponents<engine::Collider2D>()) colliders.emplace_back(c);
}

void CollisionBase2D::OnEnable() {
    if (colliders.empty()) return;
    CollisionMonitor2D::Add(group, this);
}

void CollisionBase2D::OnDisable() {
    CollisionMonitor2D::Remove(group, this);
}

void CollisionBase2D::OnCollision(CollisionBase2D&) {}

}  // namespace Quarnel::Salvex::Framework
