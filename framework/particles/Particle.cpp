/*
 * Runs one particle's life from activation to End. OnEnable records ttl as the full life and
 * applies the starting look, so the fields must be filled before the object is activated. Update
 * then counts down the delay and the life, moves the object and blends colour and scale by the
 * share of life left.
 */
#include "framework/particles/Particle.h"

#include "engine/core/Time.h"

using namespace engine;

SL_REFLECT(Quarnel::ParticleSystem::Particle) {
    using C = Quarnel::ParticleSystem::Particle;
    t.Field("delay", &C::delay)
        .Field("ttl", &C::ttl)
        .Field("velocity", &C::velocity)
        .Field("constant", &C::constant);
    t.Field("friction", &C::friction).Field("gravity", &C::gravity).Field("spin", &C::spin);
    t.Field("startColor", &C::startColor).Field("targetColor", &C::targetColor);
    t.Field("startScale", &C::startScale).Field("targetScale", &C::targetScale);
    t.Field("removeFromParent", &C::removeFromParent).Field("_spriteRenderer", &C::_spriteRenderer);
    t.Field("_running", &C::_running).Field("_ttl", &C::_ttl);
}

namespace Quarnel::ParticleSystem {

namespace {
float Toward(float start, float target, float f) {
    return target - (target - start) * f;
}
}  // namespace

void Particle::Awake() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
}

void Particle::OnEnable() {
    SpriteRenderer* sr = _spriteRenderer.get();
    if (!sr || _running) return;
    _ttl = ttl;
    sr->color = startColor;
    transform()->SetLocalScale(startScale);
    _running = true;
}

void Particle::OnDisable() {
    // Lets the next OnEnable begin a fresh life, even when the object was switched off midway.
    _running = false;
}

void Particle::Update() {
    const float dt = Time::deltaTime();
    delay -= dt;
    if (delay > 0) return;
    SpriteRenderer* sr = _spriteRenderer.get();
    if (sr && !sr->enabled()) sr->SetEnabled(true);
    Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + constant * dt + velocity * dt);
    if (spin != Vector3(0, 0, 0)) t->Rotate(spin * dt);
    // A friction of 2 over 0.1 s multiplies the velocity by 1 / 1.2, about 0.83; a positive
    // friction slows it without reversing it. `constant` is not slowed.
    if (friction != 0) velocity *= 1.f / (1.f + friction * dt);
    velocity.y -= gravity * dt;
    // A particle with no life set falls through to End on its first update after the delay; the
    // test of _ttl also guards the division.
    if (ttl > 0 && _ttl > 0) {
        const float f = ttl / _ttl;
        if (sr)
            sr->color = {Toward(startColor.r, targetColor.r, f), Toward(startColor.g, targetColor.g, f),
                         Toward(startColor.b, targetColor.b, f), Toward(startColor.a, targetColor.a, f)};
        t->SetLocalScale({Toward(startScale.x, targetScale.x, f), Toward(startScale.y, targetScale.y, f),
                          Toward(startScale.z, targetScale.z, f)});
        ttl -= dt;
        return;
    }
    End();
}

void Particle::End() {
    Transform* t = transform();
    if (removeFromParent && t->parent()) t->SetParent(nullptr);
    _running = false;
    if (gameObject()->name().find(kPooledMark) != std::string::npos) {
        gameObject()->SetActive(false);
        return;
    }
    Destroy(gameObject());
}

}  // namespace Quarnel::ParticleSystem
