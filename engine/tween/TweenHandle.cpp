/*
 * Forwards calls on a handle to the tween it names, looking the tween up again for each call
 * instead of keeping a pointer. Calls that a sequence must control go through Free, which refuses
 * tweens with a parent; the rest use get directly. Setters return a copy of the handle, and all
 * copies refer to the same tween, so a chain keeps changing one tween.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweener.h"

namespace engine {

Tween* TweenHandle::get() const {
    TweenSystem* s = TweenSystem::Current();
    // Ids are meaningful within one system. The serial stops an old handle from matching an
    // unrelated tween in a later system.
    if (!s || s->serial() != system_) return nullptr;
    Tween* t = s->Find(id_);
    // A tween whose target is gone is dropped at once rather than touched.
    if (t && !t->TargetAlive()) {
        // Even a plain query such as IsPlaying can therefore remove a tween.
        s->Drop(t);
        return nullptr;
    }
    return t;
}

Tween* TweenHandle::Free(const char* what) const {
    Tween* t = get();
    if (t && t->parent()) {
        Log::Warning("Tween {} ignored: the tween is driven by its sequence", what);
        return nullptr;
    }
    return t;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* t = get()) t->SetEase(ease);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (Tween* t = Free("SetLoops")) t->SetLoops(loops, type);
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (Tween* t = Free("SetDelay")) t->SetDelay(seconds);
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (Tween* t = get()) t->SetRelative(relative);
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
    if (Tween* t = Free("SetUpdate")) t->SetUnscaled(unscaled);
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    if (Tween* t = Free("SetSpeedBased")) t->SetSpeedBased(speedBased);
    return *this;
}

TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
    if (Tween* t = get()) t->SetAutoKill(autoKill);
    return *this;
}

TweenHandle TweenHandle::From() const {
    Tween* t = get();
    // A dynamic_cast of null gives null, so a missing tween passes both branches silently and the
    // warning is kept for live tweens of another kind.
    if (auto* value = dynamic_cast<Tweener*>(t)) {
        value->SetFrom();
    } else if (t) {
        Log::Warning("Tween From ignored: only value tweens can play from their end value");
    }
    return *this;
}

TweenHandle TweenHandle::SetId(std::string id) const {
    if (Tween* t = get()) t->SetId(std::move(id));
    return *this;
}

TweenHandle TweenHandle::SetTarget(const Object* target) const {
    if (Tween* t = get()) t->SetTarget(target);
    return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> fn) const {
    if (Tween* t = get()) t->OnStart(std::move(fn));
    return *this;
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> fn) const {
    if (Tween* t = get()) t->OnStepComplete(std::move(fn));
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
    if (Tween* t = get()) t->OnComplete(std::move(fn));
    return *this;
}

TweenHandle TweenHandle::OnKill(std::function<void()> fn) const {
    if (Tween* t = get()) t->OnKill(std::move(fn));
    return *this;
}

void TweenHandle::Pause() const {
    if (Tween* t = Free("Pause")) t->Pause();
}

void TweenHandle::Play() const {
    if (Tween* t = Free("Play")) t->Play();
}

void TweenHandle::Restart() const {
    if (Tween* t = Free("Restart")) t->Restart();
}

void TweenHandle::Complete() const {
    if (Tween* t = Free("Complete")) t->Complete();
}

void TweenHandle::Kill(bool complete) const {
    Tween* t = get();
    if (!t) return;
    // A successful get means the current system exists and is the handle's own. Inside a sequence
    // the tween is killed without being completed, even if completion was asked for.
    TweenSystem::Current()->Kill(t, complete && !t->parent());
}

bool TweenHandle::IsPlaying() const {
    const Tween* t = get();
    return t && t->playing();
}

// A tween that finished and was auto-killed is no longer found, so this answers false for it.
bool TweenHandle::IsComplete() const {
    const Tween* t = get();
    return t && t->complete();
}

// Zero can mean no tween as well as one that has not advanced; IsActive tells them apart.
float TweenHandle::Elapsed(bool includeLoops) const {
    const Tween* t = get();
    return t ? t->Elapsed(includeLoops) : 0.f;
}

float TweenHandle::Duration(bool includeLoops) const {
    const Tween* t = get();
    return t ? t->Duration(includeLoops) : 0.f;
}

}  // namespace engine
