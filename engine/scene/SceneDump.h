#pragma once
// The scene tree with every reflected field as JSON, for tests, tools and bug reports.
//   { "frame": 600, "time": 10.0, "activeScene": "Play",
//     "scenes": [ { "name": "Play", "buildIndex": 2, "objects": [ <object> ... ] } ] }
// An object: name, tag, layer, active, activeInHierarchy, position (local), rotation
// (local Euler degrees), scale, worldPosition, components [{type, enabled, fields...,
// state}], children. References are written as "#Root/Child[:Type]" or "@templates/name".

#include "engine/core/GameObject.h"

namespace engine {

// With `withDontSave` false, objects marked dontSave (and their children) are left out.
Json DumpWorld(bool withDontSave = true);
Json DumpObject(const GameObject* go);

}  // namespace engine
