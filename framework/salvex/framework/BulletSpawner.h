#pragma once
// BulletSpawner: one bullet per shot, aimed at a random player, at the closest
// targetable enemy, in a random direction, in a fixed direction or at a fixed point.
// The bullet starts at the muzzle (`position` along the gun's axes), takes the gun's
// parent, and with the smart overrides is drawn just above the gun and made the gun's
// friend, so that it never hits its own gun or a bullet of the same gun.

#include "framework/salvex/framework/BulletSpawnerBase.h"
#include "framework/salvex/framework/NumberText.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace Quarnel::Salvex::Framework {

class BulletSpawner : public BulletSpawnerBase {
    SL_COMPONENT(BulletSpawner, BulletSpawnerBase)
public:
    enum class Mode { TargetPlayer = 0, TargetEnemy = 1, Random = 2, Direction = 3, PointInSpace = 4 };

    class TargetEnemySettings {
    public:
        bool toughestFirst = false;
        // 0: unlimited.
        float targetRange = 0;
    };
    class DirectionSettings {
    public:
        // Fire only while counted objects (ObjectCounter) exist.
        bool smartSpawn = false;
        // Degrees (Euler x, y, z) about the gun's own axes.
        engine::Vector3 rotation{0, 0, 0};
    };
    class PointInSpaceSettings {
    public:
        engine::Vector3 position{0, 0, 0};
    };

    engine::Ref<engine::GameObject> prefab;
    bool prefabSmartOverrides = true;
    Mode mode = Mode::TargetPlayer;
    engine::Vector3 position{0, 0, 0};
    float scale = 1;
    // Units per second: one number, or two separated by a comma for a random speed.
    std::string speed = "8";
    TargetEnemySettings targetEnemySettings;
    DirectionSettings directionSettings;
    PointInSpaceSettings pointInSpaceSettings;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    // A speed text read for one bullet: `defaultValue` when blank (or not a number).
    float _RandomFloat(const std::string& str, float defaultValue) const;

    void Awake() override;
    engine::GameObject* OnSpawn() override;
    void Validate(engine::DataChecker& check) const override;

private:
    void _SmartOverrides(engine::GameObject* clone);
    engine::GameObject* MakeBullet();
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::BulletSpawner::Mode, {"TargetPlayer", 0}, {"TargetEnemy", 1},
        {"Random", 2}, {"Direction", 3}, {"PointInSpace", 4})

SL_STRUCT(Quarnel::Salvex::Framework::BulletSpawner::TargetEnemySettings) {
    using C = Quarnel::Salvex::Framework::BulletSpawner::TargetEnemySettings;
    t.Field("toughestFirst", &C::toughestFirst).Field("targetRange", &C::targetRange);
}
SL_STRUCT(Quarnel::Salvex::Framework::BulletSpawner::DirectionSettings) {
    using C = Quarnel::Salvex::Framework::BulletSpawner::DirectionSettings;
    t.Field("smartSpawn", &C::smartSpawn).Field("rotation", &C::rotation);
}
SL_STRUCT(Quarnel::Salvex::Framework::BulletSpawner::PointInSpaceSettings) {
    t.Field("position", &Quarnel::Salvex::Framework::BulletSpawner::PointInSpaceSettings::position);
}
