#pragma once
// AlphaEffects: changes the alpha of its object's sprite over time, leaving red, green and
// blue alone: bouncing between two values (PingPong), fading out and then destroying the
// object (FadeOut), or fading in from transparent to opaque (FadeIn).

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quarnel::Salvex::Framework {

class AlphaEffects : public engine::Behaviour {
    SL_COMPONENT(AlphaEffects, engine::Behaviour)
public:
    enum class Mode { PingPong = 0, FadeOut = 1, FadeIn = 2 };

    class FadeInSettings {
    public:
        // Alpha per second.
        float speed = 1;
    };
    class FadeOutSettings {
    public:
        float speed = 1;
    };
    class PingPongSettings {
    public:
        // Alpha per second; its sign is the current direction.
        float speed = 1;
        float min = 0.25f;
        float max = 1;
        // Start at a random alpha between min and max.
        bool startRandom = false;
    };

    Mode mode = Mode::PingPong;
    FadeInSettings fadeInSettings;
    FadeOutSettings fadeOutSettings;
    PingPongSettings pingPongSettings;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;
    void Update() override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::AlphaEffects::Mode, {"PingPong", 0}, {"FadeOut", 1}, {"FadeIn", 2})

SL_STRUCT(Quarnel::Salvex::Framework::AlphaEffects::FadeInSettings) {
    t.Field("speed", &Quarnel::Salvex::Framework::AlphaEffects::FadeInSettings::speed);
}
SL_STRUCT(Quarnel::Salvex::Framework::AlphaEffects::FadeOutSettings) {
    t.Field("speed", &Quarnel::Salvex::Framework::AlphaEffects::FadeOutSettings::speed);
}
SL_STRUCT(Quarnel::Salvex::Framework::AlphaEffects::PingPongSettings) {
    using C = Quarnel::Salvex::Framework::AlphaEffects::PingPongSettings;
    t.Field("speed", &C::speed)
        .Field("min", &C::min)
        .Field("max", &C::max)
        .Field("startRandom", &C::startRandom);
}
