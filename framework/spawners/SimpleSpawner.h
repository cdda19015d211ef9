#pragma once
// SimpleSpawner: copies a random template of `prefab` every `delay` seconds (the first
// after `timer`), `counter` times (-1 endless), and places each copy just outside an
// edge of the camera's view (its bounds touching the edge, anywhere along it up to one
// object size past each corner) or at the spawner's own position. A counted spawner
// disables itself after its last copy; one without templates disables itself at once.
// With `trackProgress` its planned copies count into the level's progress.

#include "framework/tindral/framework/SpawnerBase.h"

#include <cstdint>
#include <vector>

namespace Quarnel::Salvex::Framework {

class SimpleSpawner : public Tindral::Framework::SpawnerBase {
    SL_COMPONENT(SimpleSpawner, Tindral::Framework::SpawnerBase)
public:
    enum class StartPosition {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
        LeftOrRight = 4,
        TopOrBottom = 5,
        Random = 6,
        Fixed = 7
    };

    std::vector<engine::Ref<engine::GameObject>> prefab;
    // None: the scene root.
    engine::Ref<engine::Transform> parent;
    StartPosition startPosition = StartPosition::Random;
    // Seconds to the next copy; the designer's value is the wait before the first.
    float timer = 0;
    float delay = 0;
    // Copies still to make; -1 endless; 0 or another negative value idle.
    int32_t counter = 0;
    bool trackProgress = false;

    void Awake() override;
    void Update() override;
    // Makes one copy of a random template; none when the pick is an empty entry.
    virtual engine::GameObject* OnSpawn();
    virtual void SetPosition(engine::GameObject* obj);
    virtual void UpdateSpawner();
    void Validate(engine::DataChecker& check) const override;

private:
    bool HasTemplate() const;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::SimpleSpawner::StartPosition, {"Left", 0}, {"Right", 1}, {"Top", 2},
        {"Bottom", 3}, {"LeftOrRight", 4}, {"TopOrBottom", 5}, {"Random", 6}, {"Fixed", 7})
