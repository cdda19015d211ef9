/*
 * Passes a play on to the emitters beside it on the same object; Start collects them, so it has to
 * run before the first play.
 */
#include "framework/particles/EmitterGroup.h"

#include "framework/particles/Emitter.h"

using namespace engine;

SL_REFLECT(Quarnel::ParticleSystem::EmitterGroup) {}

namespace Quarnel::ParticleSystem {

void EmitterGroup::Play(const Vector3& position, Transform* parent, float playScale, int sortingOrder) {
    // A group scale of 2 played at 1.5 hands 3 to each emitter, which multiplies it by its own
    // scale.
    for (size_t i = 0; i < _emitters.size(); ++i)
        if (Emitter* e = _emitters[i].get()) e->Play(position, parent, scale * playScale, sortingOrder);
}

void EmitterGroup::Start() {
    TaskBase::Start();
    _emitters.clear();
    for (Emitter* e : gameObject()->GetComponents<Emitter>()) _emitters.emplace_back(e);
}

void EmitterGroup::OnDestroy() {
    TaskBase::OnDestroy();
}

}  // namespace Quarnel::ParticleSystem
