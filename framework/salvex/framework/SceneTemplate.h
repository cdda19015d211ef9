#pragma once
// Templates a designer places in a scene (rather than storing them as template files)
// serve only as templates: their owners deactivate them so that only their copies act.

#include "engine/core/GameObject.h"

namespace Quarnel::Salvex::Framework {

// Whether the object is part of a loaded scene (a stored template is in none).
bool IsSceneObject(const engine::GameObject* object);
// Deactivates the object if it is part of a loaded scene.
void DeactivateSceneTemplate(engine::GameObject* object);

}  // namespace Quarnel::Salvex::Framework
