/*
 * Turns Box2D's contacts between fixtures into one trigger enter or exit per pair of colliders.
 * Count only adjusts a pair's tally and queues its key, and Dispatch later compares each queued
 * pair with what was last reported and calls the behaviours on both sides. Callbacks can therefore
 * destroy, disable or move things, which is why pairs hold refs, receivers are kept as handles,
 * and both are looked up again before use.
 */
#include "engine/physics/detail/TriggerContacts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Records.h"

#include <exception>

namespace engine::physics_detail {
namespace {

// A destroy request on an ancestor counts as one on the component.
bool BeingDestroyed(const Component& c) {
    if (c.destroyRequested()) return true;
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (t->gameObject()->destroyRequested()) return true;
    return false;
}

bool Live(const Ref<Collider2D>& r) {
    const Collider2D* c = r.get();
    return c && c->isActiveAndEnabled() && !BeingDestroyed(*c);
}

// Type tables instead of dynamic_cast: this runs for every contact that begins or ends.
// Returns the object's Rigidbody2D, if any.
const Rigidbody2D* CollectBehaviours(const GameObject& go, std::vector<ObjectHandle>& out) {
    const Rigidbody2D* rb = nullptr;
    for (const auto& comp : go.components()) {
        const TypeInfo& type = comp->type();
        if (!type.IsA(Behaviour::StaticType())) continue;
        // Disabled behaviours are collected too; DeliverTo checks for that just before each call.
        out.push_back(comp->handle());
        if (&type == &Rigidbody2D::StaticType()) rb = static_cast<const Rigidbody2D*>(comp.get());
    }
    return rb;
}

// The frame loop's own guard, without a std::function per call.
template <class Fn>
void Guarded(const Behaviour& b, const char* what, Fn&& fn) {
    // A callback that throws a standard exception is logged, and the remaining receivers still get
    // their call.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{} of {} on '{}' failed: {}", what, b.type().shortName(), b.name(), e.what());
    }
}

}  // namespace

void TriggerContacts::Count(b2Contact* contact, int delta) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    const ColliderRecord* ra = RecordOf(fa);
    const ColliderRecord* rb = RecordOf(fb);
    // Ordering by id gives a pair one key whichever fixture comes first: ids 9 and 4 both ways
    // give 4 in the high half and 9 in the low half.
    if (ra->id > rb->id) std::swap(ra, rb);
    const uint64_t key = (uint64_t(ra->id) << 32) | rb->id;
    auto [it, inserted] = pairs_.try_emplace(key);
    Pair& p = it->second;
    if (inserted) {
        p.a = ra->ref;
        p.b = rb->ref;
    }
    // Colliders of several parts can have several contacts at once. Only crossing zero changes the
    // number of touching pairs: a tally going 0, 1, 2, 1, 0 adds one at the first step and removes
    // one at the last.
    const bool was = p.touching > 0;
    p.touching += delta;
    touchingPairs_ += int(p.touching > 0) - int(was);
    if (p.queued) return;
    p.queued = true;
    changed_.push_back(key);
}

void TriggerContacts::Dispatch() {
    enters_ = exits_ = 0;
    // Pairs that change while this runs (a callback's query may rebuild a shape) wait
    // for the next dispatch, so that a rebuild between two steps still reports nothing.
    working_.clear();
    working_.swap(changed_);
    for (uint64_t key : working_) Settle(key);
}

void TriggerContacts::Settle(uint64_t key) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair& p = it->second;
    p.queued = false;
    // Copied because the erase below destroys the pair before its refs are delivered.
    const Ref<Collider2D> a = p.a, b = p.b;
    if (p.touching > 0) {
        if (p.reported) return;
        // A touching pair with a side that is inactive or being destroyed goes back in the queue,
        // so its enter is tried again at each dispatch until both are live or the touch ends.
        if (!Live(a) || !Live(b)) {
            p.queued = true;
            changed_.push_back(key);
            return;
        }
        p.reported = true;
        ++enters_;
        Deliver(a, b, true);
        return;
    }
    // A pair that began and ended between two dispatches was never reported, so it is dropped
    // without an exit.
    const bool reported = p.reported;
    pairs_.erase(it);
    if (!reported) return;
    ++exits_;
    Deliver(a, b, false);
}

void TriggerContacts::Deliver(const Ref<Collider2D>& a, const Ref<Collider2D>& b, bool enter) {
    DeliverTo(a, b, enter);
    DeliverTo(b, a, enter);
}

void TriggerContacts::DeliverTo(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter) {
    const Collider2D* s = self.get();
    if (!s) return;
    receivers_.clear();
    // The rigid body's object hears too, when the collider sits on a child of it.
    if (!CollectBehaviours(*s->gameObject(), receivers_) && s->transform()->parent())
        if (const Rigidbody2D* rb = s->attachedRigidbody()) CollectBehaviours(*rb->gameObject(), receivers_);
    for (ObjectHandle h : receivers_) {
        // Repeated for each receiver because the previous callback may have changed either
        // collider. An enter needs both live, while an exit needs them only to exist, so disabling
        // a collider still produces one.
        if (enter ? !(Live(self) && Live(other)) : !(self && other)) return;
        auto* receiver = static_cast<Behaviour*>(ObjectTable::Get(h));
        if (!receiver || !receiver->isActiveAndEnabled()) continue;
        Collider2D& o = *other.get();
        if (enter)
            Guarded(*receiver, "OnTriggerEnter2D", [&] { receiver->OnTriggerEnter2D(o); });
        else
            Guarded(*receiver, "OnTriggerExit2D", [&] { receiver->OnTriggerExit2D(o); });
    }
}

}  // namespace engine::physics_detail
