#pragma once
// IScoreBase: how lasers, pickups, guns and bars reach an object's structural integrity,
// points and life cycle without knowing its class. CollisionState is the one
// implementation; find it on an object with GetComponent<IScoreBase>().

#include "engine/core/GameObject.h"

#include <cstdint>

namespace Quarnel::Salvex::Framework {

class IScoreBase {
public:
    virtual ~IScoreBase() = default;

    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The object this one must never harm or be harmed by.
    virtual void SetFriend(engine::GameObject* friendObject) = 0;
    virtual engine::GameObject* gameObject() const = 0;
    virtual bool isActiveAndEnabled() const = 0;
    // The laser aimed at this object, or none.
    virtual engine::GameObject* isTargeted() const = 0;
    virtual void SetIsTargeted(engine::GameObject* laser) = 0;
    // Whether the object may be chosen as a target.
    virtual bool isVisible() const = 0;
    // Points credited for destroying the object.
    virtual int32_t points() const = 0;
    // Remaining hit points. Writing does no test of its own: the caller decides when to Kill.
    virtual int32_t structuralIntegrity() const = 0;
    virtual void SetStructuralIntegrity(int32_t value) = 0;
    // Starts the short hit flash.
    virtual void Ghost() = 0;
    // Destroys the object with its outro and cargo.
    virtual void Kill() = 0;
};

}  // namespace Quarnel::Salvex::Framework
