#pragma once
// ParticleEffect: a built-in particle system for hits, sparks and explosions. Particles
// are sprite quads that face the view; they live in a fixed pool of maxParticles made
// at the effect's first step of play (nothing is allocated per frame). Simulation runs after
// the frame's updates on game time and draws from engine::Random, so a seeded run
// repeats exactly.
//
// A play lasts `duration` seconds (again and again when `looping`): particles are
// emitted at rateOverTime per second and by the bursts, whose `time` counts from the
// start of each play cycle. Each particle draws its lifetime, speed, size and rotation
// from the start ranges; over its life its colour runs from startColor to endColor and
// its size to `sizeOverLifetime` times its start size; gravity pulls it down the world's
// y axis (units per second²).
//
// Shapes (in the effect's local space):
//   Point   from the centre, in every direction of the x-y plane
//   Circle  from a random point of a disc of shapeRadius, outwards from the centre
//   Cone    from a disc of shapeRadius in the x-y plane, along the local +z axis spread by
//           up to shapeAngle degrees — turn the object −90° about x to aim it up the
//           screen, as a beam does
// Local simulation keeps particles in the effect's space (they move with it); World lets
// them go their own way once emitted. Sizes follow the object's scale.
//
// When a play has ended (or Stop() was called) and its last particle is gone, the
// stopAction runs: Disable deactivates the object, Destroy destroys it.

#include "engine/core/Asset.h"
#include "engine/render/FloatRange.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaterial.h"

#include <vector>

namespace engine {

struct ParticleBurst {
    float time = 0;  // seconds from the start of the play cycle
    int count = 10;
};

enum class ParticleShape { Point = 0, Circle = 1, Cone = 2 };
enum class ParticleSpace { Local = 0, World = 1 };
enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2 };

class ParticleEffect : public Renderer {
    SL_COMPONENT(ParticleEffect, Renderer)
public:
    Asset<Sprite> sprite;  // none: nothing is drawn
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;  // play each time the effect becomes enabled and active
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};      // world units: the larger side of the sprite's quad
    FloatRange startRotation{0};  // degrees about the view axis
    Color startColor = Color::White();
    Color endColor = Color::White();
    float sizeOverLifetime = 1;  // size at the end of life, as a multiple of the start size
    float gravity = 0;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    ParticleShape shape = ParticleShape::Point;
    float shapeRadius = 1;
    float shapeAngle = 25;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleStopAction stopAction = ParticleStopAction::None;
    SpriteMaterial material = SpriteMaterial::Default;

    // Starts a play from its beginning; does nothing while one is under way.
    void Play();
    // Ends emission; living particles finish their lives.
    void Stop();
    // Removes every living particle.
    void Clear();
    // From Play() until Stop() or the end of a play that does not loop.
    bool isPlaying() const { return playing_; }
    int particleCount() const { return alive_; }

    void LateUpdate() override;

    RendererKind kind() const override { return RendererKind::Particles; }
    Bounds bounds() const override;
    bool hasContent() const override { return alive_ > 0 && sprite; }
    void Draw(const RenderContext& context) override;

protected:
    void OnRendererEnabled() override;
    void OnRendererDisabled() override;

private:
    struct Particle {
        Vector3 position;  // local or world, as the simulation space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
    };
    void EnsurePool();
    void Simulate(float dt);
    void Advance(float dt);
    void EmitBetween(float from, float to);
    void Emit(int count);
    void SampleShape(Vector3& position, Vector3& direction) const;
    Vector3 WorldPosition(const Particle& p, const Matrix4& localToWorld) const;
    float SizeAt(const Particle& p, float scale) const;
    float cycleLength() const;

    std::vector<Particle> particles_;  // the pool; the first alive_ are living
    int alive_ = 0;
    bool playing_ = false;
    bool stopPending_ = false;  // a play ran and its stop action has not yet
    float time_ = 0;            // within the current cycle
    float rateCarry_ = 0;       // fraction of a particle owed by the rate
};

}  // namespace engine

SL_STRUCT(engine::ParticleBurst) {
    t.Field("time", &engine::ParticleBurst::time);
    t.Field("count", &engine::ParticleBurst::count);
}
SL_ENUM(engine::ParticleShape, {"Point", 0}, {"Circle", 1}, {"Cone", 2})
SL_ENUM(engine::ParticleSpace, {"Local", 0}, {"World", 1})
SL_ENUM(engine::ParticleStopAction, {"None", 0}, {"Disable", 1}, {"Destroy", 2})
