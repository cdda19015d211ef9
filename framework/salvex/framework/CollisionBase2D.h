#pragma once
// CollisionBase2D: a framework collidable. While enabled (and holding colliders) it is a
// member of the collision group named `group`; the collision monitors test the members
// of two groups for overlapping colliders after every frame's updates and tell the
// first group's member through OnCollision. A suspended member is skipped by every
// monitor but keeps its place in its group.

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class CollisionBase2D : public engine::Behaviour {
    SL_COMPONENT(CollisionBase2D, engine::Behaviour)
public:
    // Compared exactly (case-sensitive).
    std::string group = "Enemy";
    // The colliders that stand for this member; left empty, filled on creation with the
    // colliders of its own object (not its children), and not refreshed later.
    std::vector<engine::Ref<engine::Collider2D>> colliders;
    bool _suspended = false;

    bool isSuspended() const { return _suspended; }
    void SetSuspended(bool suspended) { _suspended = suspended; }

    // The reactions a derived class may replace; one that replaces Awake calls this first.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Told by a monitor that this member (of its first group) overlaps `collision`.
    virtual void OnCollision(CollisionBase2D& collision);

    // Alive, enabled, on an active object and not suspended.
    bool IsValidMember() const { return enabled() && gameObject()->activeInHierarchy() && !_suspended; }
};

}  // namespace Quarnel::Salvex::Framework
