#pragma once
// IntroEffect: an object entering play flickers and cannot be hit meanwhile. Before its
// first frame it suspends its collision base (no collisions at all); its sprite then
// blinks every `sustain` / 10 seconds until it has switched `count` × 2 times, when the
// suspension is lifted and the sprite is on again.

#include "framework/salvex/framework/CollisionBase2D.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>

namespace Quarnel::Salvex::Framework {

class IntroEffect : public engine::Behaviour {
    SL_COMPONENT(IntroEffect, engine::Behaviour)
public:
    enum class Mode { Flicker = 0 };

    class FlickerSettings {
    public:
        int32_t count = 15;
        float sustain = 1;
        // The object's own when not set.
        engine::Ref<CollisionBase2D> collisionBase;
        // Half a count per switch of the sprite.
        float _counter = 0;
        float _timer = 0;
    };

    Mode mode = Mode::Flicker;
    // The object's own when not set.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    FlickerSettings flickerSettings;

    void Start() override;
    void Update() override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::IntroEffect::Mode, {"Flicker", 0})

SL_STRUCT(Quarnel::Salvex::Framework::IntroEffect::FlickerSettings) {
    using C = Quarnel::Salvex::Framework::IntroEffect::FlickerSettings;
    t.Field("count", &C::count).Field("sustain", &C::sustain).Field("collisionBase", &C::collisionBase);
    t.Field("_counter", &C::_counter).Field("_timer", &C::_timer);
}
