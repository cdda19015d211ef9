#pragma once
// BulletSpawners: a volley from a list of spawn points, each with its own offset, angle
// and optionally its own bullet, speed and sound; only the points of the gun's `group`
// fire. Volley bullets have no friend, go to the top level of the scene and fly along
// their own +x axis.

#include "framework/salvex/framework/BulletSpawnerBase.h"
#include "framework/tindral/framework/AudioProperties.h"

#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class BulletSpawners : public BulletSpawnerBase {
    SL_COMPONENT(BulletSpawners, BulletSpawnerBase)
public:
    class AlternativeSettings {
    public:
        // None: the gun's bullet.
        engine::Ref<engine::GameObject> prefab;
        // 0 or below: the gun's speed.
        float bulletSpeed = 0;
        // Played for each bullet of this point.
        Tindral::Framework::AudioProperties audioProperties;
    };
    class SpawnPoints {
    public:
        std::string name;
        int32_t group = 0;
        // Offset along the pattern's axes.
        engine::Vector3 position{0, 0, 0};
        // The point's own angle, degrees.
        engine::Vector3 rotation{0, 0, 0};
        AlternativeSettings alternativeSettings;
    };

    int32_t group = 0;
    engine::Ref<engine::GameObject> prefab;
    float bulletSpeed = 16;
    Tindral::Framework::AudioProperties audioProperties;
    std::vector<SpawnPoints> spawnPoints = std::vector<SpawnPoints>(1);
    // Rotation of the whole pattern, degrees.
    engine::Vector3 rotation{0, 0, 0};

    void Awake() override;
    // Fires the volley; returns none.
    engine::GameObject* OnSpawn() override;

private:
    void Fire(const SpawnPoints& point);
};

}  // namespace Quarnel::Salvex::Framework

SL_STRUCT(Quarnel::Salvex::Framework::BulletSpawners::AlternativeSettings) {
    using C = Quarnel::Salvex::Framework::BulletSpawners::AlternativeSettings;
    t.Field("prefab", &C::prefab)
        .Field("bulletSpeed", &C::bulletSpeed)
        .Field("audioProperties", &C::audioProperties);
}
SL_STRUCT(Quarnel::Salvex::Framework::BulletSpawners::SpawnPoints) {
    using C = Quarnel::Salvex::Framework::BulletSpawners::SpawnPoints;
    t.Field("name", &C::name).Field("group", &C::group).Field("position", &C::position);
    t.Field("rotation", &C::rotation).Field("alternativeSettings", &C::alternativeSettings);
}
