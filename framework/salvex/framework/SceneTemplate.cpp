/*
 * Deactivates an object only if it belongs to a loaded scene; null and objects outside one are
 * left unchanged.
 */
#include "framework/salvex/framework/SceneTemplate.h"

#include "engine/core/Scene.h"

namespace Quarnel::Salvex::Framework {

bool IsSceneObject(const engine::GameObject* object) {
    return object && object->scene() && object->scene()->isLoaded();
}

void DeactivateSceneTemplate(engine::GameObject* object) {
    if (IsSceneObject(object)) object->SetActive(false);
}

}  // namespace Quarnel::Salvex::Framework
