/*
 * Holds one shared component with the scene's data and a slot per player, and makes its holder
 * object when the stored reference is empty.
 */
#include "framework/tindral/framework/SceneData.h"

#include "framework/tindral/framework/IndexedSlots.h"

using namespace engine;

SL_REFLECT(Quarnel::Tindral::Framework::SceneData) {
    using C = Quarnel::Tindral::Framework::SceneData;
    t.Field("scene", &C::scene).Field("player", &C::player);
}

namespace Quarnel::Tindral::Framework {

SceneData* SceneData::instance() {
    if (SceneData* current = _instance.get()) return current;
    GameObject* holder = GameObject::Create("Scene Data");
    _instance = holder->AddComponent<SceneData>();
    return _instance.get();
}

Config* SceneData::Get(int index) {
    if (index < 0) return nullptr;
    return GetOrCreateSlot(instance()->player, index, "SceneData", [] { return std::make_unique<Config>(); });
}

void SceneData::OnDestroy() {
    // Clears the reference only when it points at this object, so destroying an older instance
    // leaves a newer one registered.
    if (_instance.get() == this) _instance.reset();
}

}  // namespace Quarnel::Tindral::Framework
