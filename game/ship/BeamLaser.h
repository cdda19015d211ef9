#pragma once
// A ship's beam: a line from the middle gun up the screen to the first collider it
// meets, damaging enemies and rocks for every frame of contact.

#include "engine/core/GameObject.h"
#include "engine/physics/QueryTypes.h"

#include <string>
#include <vector>

namespace engine {
class LineRenderer;
class ParticleEffect;
}  // namespace engine

class BeamLaser : public engine::Behaviour {
    SL_COMPONENT(BeamLaser, engine::Behaviour)
public:
    // Width of every beam's line; raised by fire-power pick-ups for the whole run.
    static float widthMultiplier;
    static constexpr float kStartWidth = 0.3f;
    static constexpr float kMaxWidth = 0.9f;
    static constexpr float kWidthStep = 0.03f;

    int damageOverTime = 30;
    float MaxLength = 0;
    engine::Ref<engine::GameObject> HitEffect;
    float HitOffset = 0;
    bool useLaserRotation = false;
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;
    engine::Vector4 Length{1, 1, 1, 1};
    // Layers the beam's ray passes through (the ship's own, its bullets).
    std::vector<std::string> ignoreLayers{"Player", "PlayerBullet"};

    void Awake() override;
    void Update() override;

    void SetWidth();
    void increaseLaserWidth();
    void CollideLaser(const engine::RaycastHit2D& hit);

    bool lineSwitchedOn() const { return LaserSaver_; }

private:
    void SetLength(float beamLength);
    engine::Ref<engine::LineRenderer> line_;
    std::vector<engine::Ref<engine::ParticleEffect>> Effects_, Hit_;
    uint32_t mask_ = engine::kAllLayers;
    bool LaserSaver_ = false;
};
