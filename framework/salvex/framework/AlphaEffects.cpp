#include "framework/salvex/framework/AlphaEffects.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::AlphaEffects) {
    using C = Quarnel::Salvex::Framework::AlphaEffects;
    t.Field("mode", &C::mode).Field("fadeInSettings", &C::fadeInSettings);
    t.Field("fadeOutSettings", &C::fadeOutSettings).Field("pingPongSettings", &C::pingPongSettings);
}

namespace Quarnel::Salvex::Framework {

void AlphaEffects::Awake() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    SpriteRenderer* sr = spriteRenderer.get();
    if (!sr) return;
    if (mode == Mode::FadeIn) sr->color.a = 0;
    if (mode == Mode::PingPong && pingPongSettings.startRandom)
        sr->color.a = Random::Range(pingPongSettings.min, pingPongSettings.max);
}

void AlphaEffects::Update() {
    SpriteRenderer* sr = spriteRenderer.get();
    if (!sr) return;
    const float dt = Time::deltaTime();
    float& alpha = sr->color.a;
    switch (mode) {
        case Mode::PingPong: {
            PingPongSettings& p = pingPongSettings;
            float a = alpha + p.speed * dt;
            if (a < p.min) {
                p.speed = std::abs(p.speed);
                a = p.min;
            }
            if (a > p.max) {
                p.speed = -std::abs(p.speed);
                a = p.max;
            }
            alpha = a;
            return;
        }
        case Mode::FadeOut: {
            const float a = alpha - fadeOutSettings.speed * dt;
            if (a >= 0) {
                alpha = a;
                return;
            }
            alpha = 0;
            Destroy(gameObject());
            return;
        }
        case Mode::FadeIn:
            if (alpha != 1) alpha = std::min(alpha + fadeInSettings.speed * dt, 1.f);
            return;
    }
}

}  // namespace Quarnel::Salvex::Framework
