#pragma once
// EmitterGroup: a named effect (an effect task) made of the emitters on its own object.
// Playing it plays each of them at the task's own scale times the caller's; the
// emitters' own ids play no part. A group registers before its first frame, so one on an
// object that has never been active cannot be played by id.

#include "framework/tindral/framework/TaskBase.h"

#include <vector>

namespace Quarnel::ParticleSystem {

class Emitter;

class EmitterGroup : public Tindral::Framework::TaskBase {
    SL_COMPONENT(EmitterGroup, Tindral::Framework::TaskBase)
public:
    std::vector<engine::Ref<Emitter>> _emitters;

    EmitterGroup() { scale = 1; }

    void Play(const engine::Vector3& position, engine::Transform* parent, float scale,
              int sortingOrder) override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quarnel::ParticleSystem
