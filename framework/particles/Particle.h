#pragma once
// Particle: one sprite particle. Its emitter fills its fields at each play and activates
// it; it waits `delay`, then moves, spins, slows, falls, and fades and scales from its
// start to its target values over its life. At the end of its life an object from an
// emitter's pool (named "...(Pooled Game Object)") goes inactive, free for reuse; any
// other is destroyed.

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quarnel::ParticleSystem {

class Particle : public engine::Behaviour {
    SL_COMPONENT(Particle, engine::Behaviour)
public:
    static constexpr const char* kPooledMark = "(Pooled Game Object)";

    float delay = 0;
    float ttl = 0;
    // In the parent's space, units per second.
    engine::Vector3 velocity{0, 0, 0};
    engine::Vector3 constant{0, 0, 0};
    float friction = 0;
    float gravity = 0;
    // Degrees per second.
    engine::Vector3 spin{0, 0, 0};
    engine::Color startColor = engine::Color::White();
    engine::Color targetColor = engine::Color::Clear();
    engine::Vector3 startScale{1, 1, 0};
    engine::Vector3 targetScale{1, 1, 0};
    // Detach from the parent when the life is over.
    bool removeFromParent = false;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    bool _running = false;
    // The life at the start, the reference for fading and scaling.
    float _ttl = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void End();
};

}  // namespace Quarnel::ParticleSystem
