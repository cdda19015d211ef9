#pragma once
// TaskBase: the base of named effects (explosions and the like) that other components
// play by id. A task registers itself before its first frame, so a task whose object has
// never been active is not registered; it stays registered while disabled (a disabled
// effect can still be played) and leaves the registry when destroyed. Ids are compared
// exactly.

#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quarnel::Tindral::Framework {

class TaskBase : public engine::Behaviour {
    SL_COMPONENT(TaskBase, engine::Behaviour)
public:
    std::string id;
    // The effect's own size factor, applied by the effect when it plays.
    float scale = 1;
    // Reference sprite size in pixels (0: none); a destruction effect is scaled by the
    // destroyed sprite's larger side over this.
    int32_t size = 0;

    // Registered tasks in order of registration.
    static inline std::vector<engine::Ref<TaskBase>> _tasks;

    // The first registered task with this id; none (logged once per id) if there is none.
    static TaskBase* Get(const std::string& id);
    // Plays every registered task with this id, in registration order, with the caller's
    // arguments; nothing (logged once per id) if there is none.
    static void Play(const std::string& id, const engine::Vector3& position, engine::Transform* parent,
                     float scale, int sortingOrder);

    // Shows the effect at a world position under `parent` (none: the scene root), sized
    // by `scale` and this task's own `scale`, drawn at `sortingOrder`. Nothing in the base.
    virtual void Play(const engine::Vector3& position, engine::Transform* parent, float scale,
                      int sortingOrder);
    // Registers. A task that replaces it must call it.
    void Start() override;
    // Deregisters. A task that replaces it must call it.
    void OnDestroy() override;
};

}  // namespace Quarnel::Tindral::Framework
