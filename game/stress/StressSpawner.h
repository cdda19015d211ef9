#pragma once
// StressSpawner: the load of the stress scene, to measure what a frame costs with far more
// on screen than a level shows. It keeps `enemies` copies of the enemy templates on a grid
// over the upper part of the view, `bullets` copies of the bullet template spread over the
// whole view (each moved by its own components and put back at the top once it leaves at
// the bottom), and starts copies of the effect template at random places whenever fewer
// than `particles` particles are alive. Whatever is destroyed is replaced the next frame.
//
// The counts come from the scene, or from the command line: --stress ENEMIES,BULLETS,PARTICLES.
// Two scenes use it: "Stress" with the sparks of hits as its effect, "StressExplosions"
// with whole explosions (large flashes and smoke, many times the fill of a spark).

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"

#include <vector>

class StressSpawner : public engine::Behaviour {
    SL_COMPONENT(StressSpawner, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> enemyTemplates;
    engine::Ref<engine::GameObject> bulletTemplate;
    engine::Ref<engine::GameObject> effectTemplate;
    int enemies = 30;
    int bullets = 300;
    int particles = 300;

    // "E,B,P" into the three counts; false (counts unchanged) when it is not three
    // whole numbers of at least 0.
    bool SetCounts(const std::string& text);
    int particlesAlive() const;

    void Start() override;
    void Update() override;

private:
    void KeepEnemies();
    void KeepBullets(const engine::Bounds& view);
    void KeepParticles(const engine::Bounds& view);
    engine::Vector3 GridPoint(int index) const;

    std::vector<engine::Ref<engine::GameObject>> enemies_, bullets_, effectRoots_;
    std::vector<engine::Ref<engine::ParticleEffect>> effects_;
    int particlesPerEffect_ = 1;
};
