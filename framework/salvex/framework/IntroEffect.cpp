/*
 * Blinks a sprite while collisions are suspended. Start sets the suspension, and Update takes that
 * flag on the collision base as its sign to run, so lifting it ends the blinking too.
 */
#include "framework/salvex/framework/IntroEffect.h"

#include "engine/core/Time.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::IntroEffect) {
    using C = Quarnel::Salvex::Framework::IntroEffect;
    t.Field("mode", &C::mode)
        .Field("spriteRenderer", &C::spriteRenderer)
        .Field("flickerSettings", &C::flickerSettings);
}

namespace Quarnel::Salvex::Framework {

void IntroEffect::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    FlickerSettings& f = flickerSettings;
    if (!f.collisionBase) f.collisionBase = GetComponent<CollisionBase2D>();
    if (mode == Mode::Flicker && f.collisionBase) f.collisionBase->SetSuspended(true);
}

void IntroEffect::Update() {
    FlickerSettings& f = flickerSettings;
    CollisionBase2D* base = f.collisionBase.get();
    if (!base || !base->isSuspended()) return;
    // Steps of 0.5 are exact in a float, so the equality is met: a count of 15 is reached after 30
    // switches, an even number that leaves the sprite as it began.
    if (f._counter == static_cast<float>(f.count)) base->SetSuspended(false);
    f._timer += Time::deltaTime();
    if (f._timer <= f.sustain / 10) return;
    if (SpriteRenderer* sr = spriteRenderer.get()) sr->SetEnabled(!sr->enabled());
    f._timer = 0;
    f._counter += 0.5f;
}

}  // namespace Quarnel::Salvex::Framework
