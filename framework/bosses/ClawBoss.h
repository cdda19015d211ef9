#pragma once
// ClawBoss: a claw that sways from side to side along its local y while its gun fires, then
// clenches, punches out along its own x axis with a growing speed, pulls back to local x 0
// and opens again. The phases are 0 idle, 1 clench, 2 punch, 3 pull back and 4 open; each
// plays its sprite animation, and a phase that ends hands over to the next in the same
// frame. The claw fires its gun itself, and only while idle.

#include "framework/salvex/framework/BulletSpawnerBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <vector>

namespace Quarnel::Wyrmfleet {

class ClawBoss : public engine::Behaviour {
    SL_COMPONENT(ClawBoss, engine::Behaviour)
public:
    class Animation {
    public:
        // Of n sprites, 0 to n - 2 are shown: reaching the last index ends the animation.
        std::vector<engine::Asset<engine::Sprite>> sprites;
        // Seconds per sprite.
        float frameTime = 0.05f;
    };

    // Idle loops before each punch.
    int32_t rotations = 5;
    // Sway amplitude along local y; replaced by the ship's right border - 2 before the
    // first frame.
    float movementRange = 1;
    // Radians per second of the sway's phase.
    float movementSpeed = 1;
    // Local x at which the punch turns back.
    int32_t punchingRange = 10;
    // Units per second squared.
    float punchingPower = 25;
    Animation idle, clench, attack, open;
    // Index of the current sprite in the current animation.
    int32_t frame = 0;
    engine::Ref<Salvex::Framework::BulletSpawnerBase> bulletSpawner;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float _frameTime = 0;
    int32_t _rotations = 0;
    // Not reset between punches: each starts with what the last pull-back left.
    float _speed = 0;
    // 0 idle, 1 clench, 2 punch, 3 pull back, 4 open.
    int32_t _state = 0;
    // Radians.
    float _y = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Validate(engine::DataChecker& check) const override;

private:
    // Shows the current sprite of `a` and advances it; true when it reached its end.
    bool Step(const Animation& a, float dt);
    void Idle(float dt);
    void Clench(float dt);
    void Punch(float dt);
    void PullBack(float dt);
    void Open(float dt);
    void Sway(float dt);
};

}  // namespace Quarnel::Wyrmfleet

SL_STRUCT(Quarnel::Wyrmfleet::ClawBoss::Animation) {
    using C = Quarnel::Wyrmfleet::ClawBoss::Animation;
    t.Field("sprites", &C::sprites).Field("frameTime", &C::frameTime);
}
