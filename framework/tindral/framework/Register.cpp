/*
 * Keeps a class-wide list of enabled objects and finds one by a linear scan. Names are read at
 * lookup time, so renaming a registered object changes what finds it.
 */
#include "framework/tindral/framework/Register.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Tindral::Framework::Register) {}

namespace Quarnel::Tindral::Framework {

GameObject* Register::GetGameObject(const std::string& name) {
    for (const Ref<GameObject>& entry : register_)
        if (GameObject* go = entry.get(); go && go->name() == name) return go;
    return nullptr;
}

void Register::OnEnable() {
    register_.emplace_back(gameObject());
}

void Register::OnDisable() {
    const GameObject* own = gameObject();
    // Stops at the first match, so an object with two enabled Registers stays findable after one
    // is disabled.
    const auto it = std::find_if(register_.begin(), register_.end(),
                                 [own](const Ref<GameObject>& entry) { return entry.get() == own; });
    if (it != register_.end()) register_.erase(it);
}

}  // namespace Quarnel::Tindral::Framework
