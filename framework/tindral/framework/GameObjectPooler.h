#pragma once
// GameObjectPooler: ready-made, inactive copies of one template, so that objects that
// come and go often are reused instead of made and destroyed. Ask the class-wide lookup
// for a template and get an inactive copy to place and activate; deactivating it gives
// it back. A copy is free while it is alive and not active in the hierarchy. Lookups
// scan from the start, so the oldest free copy is reused first. Copies of a destroyed
// pooler stay where they are; a destroyed copy stays in the pool as a dead entry.

#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quarnel::Tindral::Framework {

class GameObjectPooler : public engine::Behaviour {
    SL_COMPONENT(GameObjectPooler, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> prefab;
    // Copies made when the pooler is created.
    int32_t initialize = 0;
    // When every copy is in use, make another instead of returning none (no upper limit).
    bool allowGrowth = false;
    // Mark each copy as left out of the editor's list of scene objects.
    bool hideInHierarchy = false;
    // This pooler's copies in order of creation.
    std::vector<engine::Ref<engine::GameObject>> _pool;

    // Live poolers in order of creation.
    static inline std::vector<engine::Ref<GameObjectPooler>> _objectPooler;

    // An inactive copy of `prefab`: a free or new pooled one when a pooler serves the
    // template, else a new copy of no pool (named "<name>(Clone)"). None for no template,
    // or when the serving pooler has no free copy and may not grow.
    static engine::GameObject* GetAvailableObject(const engine::GameObject* prefab);
    // The position in _objectPooler of the first live pooler whose live template bears
    // this name and identity number; -1 if there is none.
    static int GetIndex(const std::string& name, uint64_t id);
    // A free or new copy from the pooler at `index`: moved to the template's world
    // position and local scale, inactive. None if the pooler or its template is gone, it
    // has no free copy and may not grow, or the index is out of range (logged).
    static engine::GameObject* GetAvailableObject(int index);

    void Awake() override;
    void OnDestroy() override;
    void Validate(engine::DataChecker& check) const override;

private:
    engine::GameObject* MakeCopy();
};

}  // namespace Quarnel::Tindral::Framework
