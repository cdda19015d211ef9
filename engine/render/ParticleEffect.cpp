/*
 * Steps a pool of particles on game time and draws the living ones as rotated, tinted quads.
 * LateUpdate calls Simulate, which sizes the pool, ages and moves what is alive, emits for the
 * elapsed part of the play cycle and runs the stop action once nothing is left. Living particles
 * fill the first alive_ slots: Emit appends there, Advance removes by swapping, and bounds and
 * Draw read only that range.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

SL_REFLECT(ParticleEffect) {
    t.Field("sprite", &ParticleEffect::sprite);
    t.Field("duration", &ParticleEffect::duration);
    t.Field("looping", &ParticleEffect::looping);
    t.Field("playOnAwake", &ParticleEffect::playOnAwake);
    t.Field("startLifetime", &ParticleEffect::startLifetime);
    t.Field("startSpeed", &ParticleEffect::startSpeed);
    t.Field("startSize", &ParticleEffect::startSize);
    t.Field("startRotation", &ParticleEffect::startRotation);
    t.Field("startColor", &ParticleEffect::startColor);
    t.Field("endColor", &ParticleEffect::endColor);
    t.Field("sizeOverLifetime", &ParticleEffect::sizeOverLifetime);
    t.Field("gravity", &ParticleEffect::gravity);
    t.Field("rateOverTime", &ParticleEffect::rateOverTime);
    t.Field("bursts", &ParticleEffect::bursts);
    t.Field("maxParticles", &ParticleEffect::maxParticles);
    t.Field("shape", &ParticleEffect::shape);
    t.Field("shapeRadius", &ParticleEffect::shapeRadius);
    t.Field("shapeAngle", &ParticleEffect::shapeAngle);
    t.Field("simulationSpace", &ParticleEffect::simulationSpace);
    t.Field("stopAction", &ParticleEffect::stopAction);
    t.Field("material", &ParticleEffect::material);
}

namespace {
constexpr float kShortestCycle = 0.01f;  // keeps a zero duration from looping forever
constexpr int kLargestPool = 100000;
}  // namespace

float ParticleEffect::cycleLength() const {
    return std::max(duration, kShortestCycle);
}

void ParticleEffect::OnRendererEnabled() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnRendererDisabled() {
    playing_ = false;
    // Dropping the pending flag means that disabling the effect in mid-play does not set off its
    // stop action later.
    stopPending_ = false;
    Clear();
}

void ParticleEffect::Play() {
    if (playing_) return;
    playing_ = true;
    stopPending_ = true;
    // Only the clock and the carry restart; particles left from an earlier play live on.
    time_ = 0;
    rateCarry_ = 0;
}

void ParticleEffect::Stop() {
    // stopPending_ stays set, so Simulate still runs the stop action when the last particle dies.
    playing_ = false;
}

void ParticleEffect::Clear() {
    alive_ = 0;
}

void ParticleEffect::LateUpdate() {
    Simulate(Time::deltaTime());
}

// The pool is sized while playing, so settings made after the effect started playing on
// enable still count; it changes only when maxParticles does.
void ParticleEffect::EnsurePool() {
    const size_t pool = static_cast<size_t>(std::clamp(maxParticles, 0, kLargestPool));
    if (particles_.size() == pool) return;
    particles_.resize(pool);
    // Shrinking the pool cuts off the particles beyond its new end, so the count must follow.
    alive_ = std::min(alive_, static_cast<int>(pool));
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) EnsurePool();
    // Runs before emission, so new particles start at age 0 and first move in the next step.
    Advance(dt);
    for (float remaining = dt; remaining > 0 && playing_;) {
        // Steps are cut at the cycle's end. With duration 1, time_ 0.9 and dt 0.3, this emits for
        // 0.9 to 1.0 and then, if looping, for 0 to 0.2; otherwise the remainder is dropped.
        const float step = std::min(remaining, cycleLength() - time_);
        EmitBetween(time_, time_ + step);
        time_ += step;
        remaining -= step;
        if (time_ < cycleLength()) continue;
        if (looping) {
            time_ = 0;
        } else {
            playing_ = false;
        }
    }
    if (playing_ || alive_ > 0 || !stopPending_) return;
    stopPending_ = false;
    if (stopAction == ParticleStopAction::Disable) gameObject()->SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) Destroy(gameObject());
}

// Ages and moves the living particles; the dead leave by swapping in the last one.
void ParticleEffect::Advance(float dt) {
    Vector3 pull(0, -gravity, 0);
    // Gravity is a world direction, but local particles move in the effect's space, so the pull is
    // turned back by the object's rotation.
    if (simulationSpace == ParticleSpace::Local) pull = glm::inverse(transform()->rotation()) * pull;
    for (int i = 0; i < alive_;) {
        Particle& p = particles_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put because this slot now holds the former last particle, which has
            // not been aged in this step.
            p = particles_[static_cast<size_t>(--alive_)];
            continue;
        }
        // Velocity changes first and the move uses the new value: from rest, gravity 10 and dt 0.1
        // give a velocity of -1 and a drop of 0.1.
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

// Bursts whose time lies in [from, to) and the rate's share of the interval.
void ParticleEffect::EmitBetween(float from, float to) {
    // The half-open interval keeps a burst on a step boundary from firing twice: one at 0.5 is
    // skipped by 0.4 to 0.5 and fires in 0.5 to 0.6.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    // The fraction carries over between steps. At rate 10 and steps of 0.016 each adds 0.16, so
    // the seventh reaches 1.12, emits one particle and keeps 0.12.
    rateCarry_ += std::max(0.f, rateOverTime) * (to - from);
    const float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    // No more than the pool holds, so a huge rate cannot overflow the count.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(particles_.size()))));
}

void ParticleEffect::SampleShape(Vector3& position, Vector3& direction) const {
    // Both random draws happen before the switch, so changing the shape does not change how many
    // values a particle takes from the sequence.
    const float angle = Random::Range(0.f, 360.f) * kDeg2Rad;
    const Vector3 radial(std::cos(angle), std::sin(angle), 0);
    const float reach = std::sqrt(Random::value());  // uniform over the disc
    switch (shape) {
        case ParticleShape::Point:
            position = {0, 0, 0};
            direction = radial;
            return;
        case ParticleShape::Circle:
            position = radial * (shapeRadius * reach);
            direction = radial;
            return;
        case ParticleShape::Cone: {
            // The same reach sets offset and tilt: a particle at the centre flies straight along
            // +z, one at the rim leans by the full shapeAngle. The direction keeps unit length, so
            // the speed is unaffected.
            const float spread = shapeAngle * reach * kDeg2Rad;
            position = radial * (shapeRadius * reach);
            direction = radial * std::sin(spread) + Vector3(0, 0, std::cos(spread));
            return;
        }
    }
}

void ParticleEffect::Emit(int count) {
    const Transform* t = transform();
    // A full pool drops the rest of the request: with 198 of 200 alive, a burst of 10 adds 2.
    for (int n = 0; n < count && alive_ < static_cast<int>(particles_.size()); ++n) {
        Vector3 position, direction;
        SampleShape(position, direction);
        Particle& p = particles_[static_cast<size_t>(alive_++)];
        p.age = 0;
        // Kept above zero because SizeAt and Draw divide by it.
        p.lifetime = std::max(startLifetime.Pick(), 1e-4f);
        const float speed = startSpeed.Pick();
        p.size = startSize.Pick();
        p.rotation = startRotation.Pick();
        // World particles are converted once, here; local ones stay as sampled and go through
        // WorldPosition whenever they are measured or drawn.
        if (simulationSpace == ParticleSpace::World) {
            position = t->TransformPoint(position);
            direction = t->TransformDirection(direction);
        }
        p.position = position;
        p.velocity = direction * speed;
    }
}

Vector3 ParticleEffect::WorldPosition(const Particle& p, const Matrix4& localToWorld) const {
    if (simulationSpace == ParticleSpace::World) return p.position;
    return Vector3(localToWorld * Vector4(p.position, 1.f));
}

float ParticleEffect::SizeAt(const Particle& p, float scale) const {
    // A particle of size 2 with sizeOverLifetime 0.5 is 1.5 halfway through its life, before the
    // object's scale.
    return p.size * Lerp(1.f, sizeOverLifetime, p.age / p.lifetime) * scale;
}

Bounds ParticleEffect::bounds() const {
    const Transform* t = transform();
    if (alive_ == 0) return {t->position(), {0, 0, 0}};
    const Matrix4& m = t->localToWorldMatrix();
    const Vector3 s = t->lossyScale();
    // Must agree with the scale in Draw, or quads could reach outside these bounds.
    const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    // Seeded with a living particle, so the box does not stretch to the world origin.
    Bounds b{WorldPosition(particles_[0], m), {0, 0, 0}};
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        // Half the diagonal covers the quad at any rotation.
        const float reach = 0.7072f * std::fabs(SizeAt(p, scale));
        const Vector3 c = WorldPosition(p, m);
        b.Encapsulate(c - Vector3(reach, reach, 0));
        b.Encapsulate(c + Vector3(reach, reach, 0));
    }
    return b;
}

void ParticleEffect::Draw(const RenderContext& context) {
    const Sprite* s = sprite.get();
    if (!s || !s->texture) return;
    const Transform* t = transform();
    const Matrix4& m = t->localToWorldMatrix();
    const Vector3 lossy = t->lossyScale();
    const float scale = std::max(std::fabs(lossy.x), std::fabs(lossy.y));
    const Vector2 spriteSize = s->size();
    // Dividing by the longer side makes a particle's size the length of that side: a 2 by 1 sprite
    // gives half extents of 0.5 and 0.25. The small floor avoids dividing by zero for an empty
    // sprite.
    const float longest = std::max({spriteSize.x, spriteSize.y, 1e-6f});
    const Vector2 half = spriteSize / longest * 0.5f;
    const DrawBrush brush{s->texture.get(), material};
    const UvRect uv = s->uv();
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        const float size = SizeAt(p, scale);
        const Vector3 c = WorldPosition(p, m);
        const float r = p.rotation * kDeg2Rad;
        const Vector3 ax = Vector3(std::cos(r), std::sin(r), 0) * (half.x * size);
        const Vector3 ay = Vector3(-std::sin(r), std::cos(r), 0) * (half.y * size);
        const auto screen = [&](const Vector3& w) {
            return Vector2(context.worldToScreen * Vector4(w, 1.f));
        };
        const Vector2 corners[4] = {screen(c - ax - ay), screen(c + ax - ay), screen(c + ax + ay),
                                    screen(c - ax + ay)};
        const Color tint = Color::Lerp(startColor, endColor, p.age / p.lifetime);
        context.list.AddQuad(brush, corners, uv, Color32::From(tint));
    }
}

}  // namespace engine
