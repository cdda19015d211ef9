#pragma once
// Laser: a short-lived beam from a gun to a locked target. While it lasts it follows both
// ends (in the after-updates step) and fades from `_startColor` to `_targetColor`; when
// its time is up it deals its damage once, credits a kill to its player and is
// destroyed. A target lost on the way (destroyed by other means) takes no damage. The
// lock keeps other lasers and targeting bullets off the target until the beam is gone.
//
// The template's first child is moved to the gun's position; the beam sprite, expected
// to have its pivot at its starting end and to point along its local +x, is turned
// towards the target and stretched to reach it.

#include "framework/salvex/framework/LaserTarget.h"
#include "framework/tindral/framework/AudioProperties.h"
#include "framework/tindral/framework/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>

namespace Quarnel::Salvex::Framework {

class Laser : public engine::Behaviour {
    SL_COMPONENT(Laser, engine::Behaviour)
public:
    engine::Ref<engine::SpriteRenderer> beam;
    engine::Ref<engine::SpriteRenderer> sourceGlow;
    engine::Ref<engine::SpriteRenderer> targetGlow;
    int32_t _playerIndex = -1;
    int32_t _damage = 1;
    float _size = 1;
    float _ttl = 1;
    float _ttlTimer = 1;
    engine::Ref<engine::GameObject> _source;
    engine::Ref<LaserTarget> _target;
    engine::Color _startColor{1, 1, 1, 1};
    engine::Color _targetColor{1, 1, 1, 0};

    // Fires one laser from `source` at the target LaserTarget::GetClosest picks on channel
    // `index`, when there is one and `timer` has a shot due (the timer runs only while
    // there is a target). The laser made, or none.
    static Laser* Fire(engine::GameObject* prefab, int playerIndex, int orderInLayer,
                       Tindral::Framework::Timer& timer, engine::GameObject* source, float range, float ttl,
                       float size, int damage, const Tindral::Framework::AudioProperties* audioProperties,
                       int index);
    // Starts this (made, inactive) laser object on `target`; false, leaving it inactive,
    // when either end is gone or inactive.
    bool Fire(int playerindex, int orderInLayer, engine::GameObject* source, LaserTarget* target, float ttl,
              float size, int damage);

    void LateUpdate() override { _UpdateLaser(); }
    // One step of the beam: follow both ends, fade, and at the end of its life deal the
    // damage and go.
    void _UpdateLaser();

private:
    void Expire(IScoreBase& target);
    void Remove();
};

}  // namespace Quarnel::Salvex::Framework
