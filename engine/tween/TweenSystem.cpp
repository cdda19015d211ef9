/*
 * Keeps tweens in generation-counted slots and advances the parentless ones in creation order on
 * each AfterLateUpdate. Create takes a spare or a new object, and Place gives it a slot, an id and
 * a spot in order_. Killing has two stages: Retire makes the tween dead to handles at once, and
 * Sweep later moves the object to the spares of its kind and frees the slot. Sweep does nothing
 * while the update loop runs, so the raw pointers in order_ stay usable when callbacks kill or
 * create tweens.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

TweenSystem* current = nullptr;
uint32_t nextSerial = 1;
bool warnedMissing = false;

// The game object a tween's target belongs to: the target itself or its owner.
const GameObject* OwnerObject(ObjectHandle target) {
    Object* o = ObjectTable::Get(target);
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}

}  // namespace

TweenSystem::TweenSystem() : serial_(nextSerial++) {
    current = this;
    // Rearms the warning in Require, so it can be logged again once this system is gone.
    warnedMissing = false;
}

TweenSystem::~TweenSystem() {
    if (World::Exists()) World::Get().RemoveSystem(this);
    // A newer system may have taken over current, and destroying an older one must leave that in
    // place.
    if (current == this) current = nullptr;
}

TweenSystem* TweenSystem::Current() {
    return current;
}

TweenSystem* TweenSystem::Require() {
    if (current) return current;
    if (!warnedMissing) Log::Warning("No TweenSystem exists; tweens are ignored");
    warnedMissing = true;
    return nullptr;
}

// Gives null when there is no spare of this kind, and Create then allocates. Create casts the
// result to its own type unchecked, so a kind must belong to one tween type only.
std::unique_ptr<Tween> TweenSystem::TakeSpare(int kind) {
    auto& spares = spares_[kind];
    if (spares.empty()) return nullptr;
    std::unique_ptr<Tween> t = std::move(spares.back());
    spares.pop_back();
    return t;
}

Tween* TweenSystem::Place(std::unique_ptr<Tween> tween, int kind) {
    uint32_t index = 0;
    if (freeSlots_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.tween = std::move(tween);
    slot.kind = kind;
    Tween* t = slot.tween.get();
    t->system_ = this;
    t->id_ = {index, slot.generation};
    order_.push_back(t);
    ++liveCount_;
    return t;
}

Tween* TweenSystem::Find(TweenId id) const {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.slot];
    // Retire raises the slot's generation, so an id of slot 3, generation 1 finds nothing once the
    // slot is at generation 2, even after a new tween moves in.
    if (slot.generation != id.generation || !slot.tween || slot.tween->killed_) return nullptr;
    return slot.tween.get();
}

void TweenSystem::Retire(Tween* tween, bool callbacks) {
    if (tween->killed_) return;
    // Must come before the callbacks: an onKill_ that kills this tween again then stops at the
    // check above, and liveCount_ drops only once.
    tween->MarkKilled();
    ++slots_[tween->id_.slot].generation;  // handles go inert now; the slot is reused after the sweep
    --liveCount_;
    sweepNeeded_ = true;
    if (callbacks) tween->Fire(tween->onKill_);
    tween->OnKilled(callbacks);
}

void TweenSystem::Kill(Tween* tween, bool complete) {
    if (!tween || tween->killed_) return;
    if (!tween->TargetAlive()) return Retire(tween, false);
    if (complete) tween->Complete();
    Retire(tween, true);
}

void TweenSystem::Drop(Tween* tween) {
    if (tween) Retire(tween, false);
}

int TweenSystem::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    const ObjectHandle h = target->handle();
    const auto* go = dynamic_cast<const GameObject*>(target);
    int killed = 0;
    // The count is fixed up front, so tweens that callbacks append during the loop are not killed
    // by this call.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = order_[i];
        if (t->killed_) continue;
        if (!(t->target_ == h) && !(go && OwnerObject(t->target_) == go)) continue;
        Kill(t, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::KillById(const std::string& id, bool complete) {
    int killed = 0;
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = order_[i];
        if (t->killed_ || t->stringId_ != id) continue;
        Kill(t, complete);
        ++killed;
    }
    return killed;
}

void TweenSystem::KillAll(bool complete) {
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i)
        if (!order_[i]->killed_ && !order_[i]->parent_) Kill(order_[i], complete);
}

void TweenSystem::AfterLateUpdate() {
    Sweep();
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    updating_ = true;
    // Tweens created by callbacks during this pass wait for the next frame.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = order_[i];
        if (t->killed_ || t->parent_) continue;
        if (!t->TargetAlive()) {
            Drop(t);
            continue;
        }
        t->Advance(t->unscaled_ ? unscaled : scaled);
    }
    updating_ = false;
    Sweep();
}

void TweenSystem::Sweep() {
    if (!sweepNeeded_ || updating_) return;
    sweepNeeded_ = false;
    size_t kept = 0;
    for (Tween* t : order_) {
        // Live tweens slide down over dead ones and keep their order: live, dead, live ends with
        // kept at 2.
        if (!t->killed_) {
            order_[kept++] = t;
            continue;
        }
        const uint32_t index = t->id_.slot;
        Slot& slot = slots_[index];
        t->ResetState();
        spares_[slot.kind].push_back(std::move(slot.tween));
        freeSlots_.push_back(index);
    }
    order_.resize(kept);
}

}  // namespace engine
