#pragma once
// Portal: a spawner with a visible gateway. A ring with orbiting glows opens (grows from
// nothing to the size of the chosen template), lets one or several objects grow out of
// it, holds a second and closes; it opens again after `delay` until its count is used
// up, and then destroys itself. Each spawned object grows in frame by frame through a
// Portal::Intro.

#include "framework/tindral/framework/AudioProperties.h"
#include "framework/tindral/framework/SpawnerBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <vector>

namespace Quarnel::Spawners {

class Portal : public Tindral::Framework::SpawnerBase {
    SL_COMPONENT(Portal, Tindral::Framework::SpawnerBase)
public:
    class SpawnerSettings {
    public:
        class SoundSettings {
        public:
            Tindral::Framework::AudioProperties open;
            Tindral::Framework::AudioProperties intro;
            Tindral::Framework::AudioProperties close;
        };

        std::vector<engine::Ref<engine::GameObject>> prefab;
        engine::Ref<engine::Transform> parent;
        // Seconds to the next opening; the designer's value is the wait before the first.
        float timer = 0;
        float delay = 0;
        // Objects still to spawn; -1 endless.
        int32_t counter = 1;
        int32_t maxAtOnce = 1;
        // Divisor of each spawned object's grow-in.
        int32_t introSteps = 10;
        // Factor on the opening size.
        float tweak = 1;
        bool trackProgress = false;
        SoundSettings soundSettings;
    };

    // On each glow: orbits the ring.
    class Glow : public engine::Behaviour {
        SL_COMPONENT(Glow, engine::Behaviour)
    public:
        // Current angle, radians.
        float position = 0;
        // Radians per second.
        float speed = 0;
        engine::Ref<engine::SpriteRenderer> spriteRenderer;
        engine::Ref<Portal> portal;

        void Update() override;
    };

    // On each spawned object: grows it from nothing to `scale`, 1/steps of the rest each
    // frame, then removes itself.
    class Intro : public engine::Behaviour {
        SL_COMPONENT(Intro, engine::Behaviour)
    public:
        engine::Vector3 scale{1, 1, 1};
        int32_t steps = 10;

        void Update() override;
    };

    engine::Asset<engine::Sprite> glowSprite;
    float glowSize = 0.5f;
    int32_t particles = 25;
    // Radius of the glows' circle, in the ring's local units.
    float distance = 1.11f;
    // Largest angular speed of a glow, radians per second.
    float speed = 3;
    // The ring, on a child object shown only while the portal is open.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::SpriteMaterial material = engine::SpriteMaterial::Default;
    SpawnerSettings spawnerSettings;
    int32_t _index = 0;
    int32_t _multipleCounter = 0;
    float _size = 0;
    int32_t _state = 0;
    float _space = 0;

    void Awake() override;
    void Update() override;
    // May the next opening start.
    virtual bool GetOK() { return true; }
    // May the ring appear for an opening of this size.
    virtual bool OnOpen(float /*size*/) { return true; }
    // Makes one object of the chosen template.
    virtual engine::GameObject* OnSpawn();
    void Validate(engine::DataChecker& check) const override;

    // The ring's sorting order (0 without a ring).
    int ringOrder() const;

private:
    bool HasTemplate() const;
    bool ChooseTemplate();
    void MakeGlows();
    void ShowRing(bool show);
    void Wait(float dt);
    void Grow(float dt);
    void Pause(float dt);
    void SpawnSeveral(float dt);
    void Hold(float dt);
    void Shrink(float dt);
};

}  // namespace Quarnel::Spawners

SL_STRUCT(Quarnel::Spawners::Portal::SpawnerSettings::SoundSettings) {
    using C = Quarnel::Spawners::Portal::SpawnerSettings::SoundSettings;
    t.Field("open", &C::open).Field("intro", &C::intro).Field("close", &C::close);
}
SL_STRUCT(Quarnel::Spawners::Portal::SpawnerSettings) {
    using C = Quarnel::Spawners::Portal::SpawnerSettings;
    t.Field("prefab", &C::prefab)
        .Field("parent", &C::parent)
        .Field("timer", &C::timer)
        .Field("delay", &C::delay);
    t.Field("counter", &C::counter).Field("maxAtOnce", &C::maxAtOnce).Field("introSteps", &C::introSteps);
    t.Field("tweak", &C::tweak)
        .Field("trackProgress", &C::trackProgress)
        .Field("soundSettings", &C::soundSettings);
}
