#pragma once
// Trigger contacts between colliders, as Box2D reports them fixture by fixture, counted
// per pair of colliders and delivered to the game after the step.
//
// During the step (and while fixtures are taken down between steps) Box2D's begin and
// end reports only move a per-pair count of touching fixtures and queue the pair.
// Dispatch() then settles each queued pair: a pair now touching and not yet reported gets
// OnTriggerEnter2D, a reported pair no longer touching gets OnTriggerExit2D. So a shape
// rebuilt between two steps, or a collider made of several parts, reports nothing
// spurious.
//
// Delivery: every enabled behaviour on the collider's object (and on its rigid body's
// object, when that is another one) is told about the other collider; first the side
// created first, then the other. Each receiver is looked up alive before its call.
// - Enter needs both colliders enabled, active and not being destroyed, checked before
//   every call: a callback that disables or destroys either side stops the rest. A pair
//   held back that way is looked at again after the next step.
// - Exit is delivered while both colliders still exist, also when one was disabled or
//   its object deactivated (that ends the contact, so the other side hears of it). A
//   collider already destroyed cannot be handed to anyone; its exits are dropped.
// Solid contacts (neither fixture a sensor) are left to Box2D and not reported.

#include "engine/core/Object.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace engine {
class Collider2D;
}

namespace engine::physics_detail {

class TriggerContacts final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Count(contact, +1); }
    void EndContact(b2Contact* contact) override { Count(contact, -1); }

    void Dispatch();

    int enters() const { return enters_; }  // in the last dispatch
    int exits() const { return exits_; }
    int touchingPairs() const { return touchingPairs_; }

private:
    struct Pair {
        Ref<Collider2D> a, b;  // a was created first
        int touching = 0;      // fixture pairs in contact
        bool reported = false;
        bool queued = false;
    };

    void Count(b2Contact* contact, int delta);
    void Settle(uint64_t key);
    void Deliver(const Ref<Collider2D>& a, const Ref<Collider2D>& b, bool enter);
    void DeliverTo(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter);

    std::pmr::unsynchronized_pool_resource pool_;  // pairs come and go every frame
    std::pmr::unordered_map<uint64_t, Pair> pairs_{&pool_};
    std::vector<uint64_t> changed_;
    std::vector<uint64_t> working_;
    std::vector<ObjectHandle> receivers_;
    int enters_ = 0, exits_ = 0, touchingPairs_ = 0;
};

}  // namespace engine::physics_detail
