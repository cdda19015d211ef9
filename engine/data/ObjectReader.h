#pragma once
// Builds scene objects from designer JSON through the reflection tables.
//
// An object:
//   { "name": "Ship", "tag": "Player", "layer": "Player", "active": true,
//     "position": [0, -6], "rotation": 90, "scale": 1.5,
//     "components": [ { "type": "SpriteRenderer", "enabled": true, "sortingOrder": 3, ... } ],
//     "children": [ ... ] }
// A template placed in a scene (a copy of the template, with overrides):
//   { "template": "@templates/enemies/fighter", "name": "Leader", "position": [1, 2],
//     "overrides": { "Enemy": { "speed": 3 } }, "children": [ ... extra children ... ] }
// `rotation` is degrees about z, or [x, y, z]; `scale` a number or a vector.
// References: "#Root/Child" names an object of the same file, "#Root/Child:Type" a
// component on it, "@templates/name" a template, "@templates/name:Type" a component of
// its root. References are resolved once the whole file is built.
// Objects nest at most kMaxObjectDepth levels, counting the levels of placed templates;
// deeper objects are an error and are left out.

#include "engine/core/GameObject.h"
#include "engine/data/DataReport.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;

inline constexpr int kMaxObjectDepth = 100;

// Where templates come from while a file is read.
class TemplateProvider {
public:
    virtual ~TemplateProvider() = default;
    // The template's root object for "@templates/name"; null with `error` set if it cannot
    // be had, or with `error` empty when the template's own file has reported the fault.
    // `toCopy` asks for a complete template (a template being read cannot be copied into
    // itself, but it can be referenced from itself).
    virtual GameObject* GetTemplate(const std::string& reference, std::string& error, bool toCopy) = 0;
    // A detached copy of a template (or any object tree), references inside remapped.
    virtual GameObject* Clone(GameObject* original) = 0;
};

class ObjectReader final : public ReadContext {
public:
    ObjectReader(std::string file, DataReport& report, TemplateProvider* templates);

    // Builds every object of a scene document ({"objects": [...]}) as roots of `scene`.
    void ReadScene(const Json& doc, Scene* scene);
    // Checks the outline of a scene document; false when it has no "objects" list.
    bool CheckSceneDocument(const Json& doc);
    // Builds root object number `index` of a scene document (scenes load root by root).
    void ReadRoot(const Json& object, size_t index, Scene* scene);
    // Builds the single object tree of a template document, detached. Null on a fatal error.
    GameObject* ReadTemplate(const Json& doc);
    // Binds every reference read so far. Call once the file's objects exist.
    void ResolveReferences();
    // Asks every component read from this file to check its settings, except those whose
    // fields had errors (their own check would only repeat them).
    void ValidateComponents();

    // ReadContext
    void Error(const std::string& jsonPath, const std::string& message) override;
    void Warning(const std::string& jsonPath, const std::string& message) override;
    void DeferReference(RefRequest request) override;
    std::shared_ptr<const void> LoadAsset(const std::string& jsonPath, const std::string& path,
                                          const char* kind,
                                          std::shared_ptr<const void> (*load)(const std::string&,
                                                                              std::string&)) override;

    const std::string& file() const { return file_; }

private:
    // `depth` is 1 for a root object.
    GameObject* ReadObject(const Json& j, const std::string& path, Scene* scene, Transform* parent,
                           int depth);
    GameObject* PlaceTemplate(const Json& j, const std::string& path, int depth);
    bool TooDeep(const std::string& path, int depth);
    void ReadObjectSettings(GameObject* go, const Json& j, const std::string& path);
    void ReadComponent(GameObject* go, const Json& j, const std::string& path);
    void ReadFields(Component* c, const Json& j, const std::string& path, bool allowEnabled);
    void ReadOverrides(GameObject* go, const Json& j, const std::string& path);
    void ReadChildren(GameObject* go, const Json& j, const std::string& path, Scene* scene, int depth);
    GameObject* FindInFile(const std::string& objectPath);

    std::string file_;
    DataReport& report_;
    TemplateProvider* templates_;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::string, std::vector<GameObject*>> rootsByName_;  // in file order
    size_t indexedRoots_ = 0;
    std::vector<RefRequest> pending_;
    std::vector<std::pair<Ref<Component>, std::string>> readComponents_;  // with their JSON path
    std::set<std::string> errorPaths_;  // JSON paths with an error, or with a template that had one
    bool depthReported_ = false;        // one error for a tree too deep, not one per branch
};

}  // namespace engine
