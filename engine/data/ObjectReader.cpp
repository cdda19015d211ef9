/*
 * Builds object trees from parsed JSON and reports faults by JSON path, going on after most of
 * them so that one pass can show many. ReadScene, ReadRoot and ReadTemplate enter through
 * ReadObject, which creates or clones an object, attaches it, then applies settings, components,
 * overrides and children. References handed to DeferReference wait in pending_ until
 * ResolveReferences, which needs the finished roots in roots_. ValidateComponents belongs last,
 * because failed references also add to errorPaths_, which decides the components it skips.
 */
#include "engine/data/ObjectReader.h"

#include "engine/core/AssetCache.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// ReadObject reports any key outside this list as unknown, so a new object setting needs an entry
// here as well as the code that reads it.
const std::vector<std::string> kObjectKeys = {"name",     "tag",      "layer",    "active",
                                              "position", "rotation", "scale",    "components",
                                              "children", "template", "overrides"};

bool IsKnownObjectKey(const std::string& k) {
    for (const std::string& known : kObjectKeys)
        if (known == k) return true;
    return false;
}

// Splits "#A/B:Type" into object path "A/B" and component "Type".
void SplitReference(const std::string& text, std::string& objectPath, std::string& component) {
    // The text must begin with '#', which is dropped without a look. In "#A/B:Type" the colon is
    // at 4, so three characters from position 1 give "A/B"; without a colon the component is
    // empty.
    const size_t colon = text.find(':');
    objectPath = text.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    component = colon == std::string::npos ? "" : text.substr(colon + 1);
}

// Ties what a component's Validate reports to that component's JSON path. It keeps references to
// the file name and path, so both must outlive it. It writes straight to the report, leaving
// errorPaths_ unchanged.
class Checker final : public DataChecker {
public:
    Checker(DataReport& r, const std::string& file, const std::string& path)
        : r_(r), file_(file), path_(path) {}
    void Error(const std::string& m) override { r_.Error(file_, path_, m); }
    void Warning(const std::string& m) override { r_.Warning(file_, path_, m); }

private:
    DataReport& r_;
    const std::string& file_;
    const std::string& path_;
};

}  // namespace

// The report is held by reference and must outlive the reader. The template provider may be null;
// placing or referencing a template is then an error in the report.
ObjectReader::ObjectReader(std::string file, DataReport& report, TemplateProvider* templates)
    : file_(std::move(file)), report_(report), templates_(templates) {}

// The path is remembered as well as reported, so that ValidateComponents can pass over a component
// with a faulty field. Warnings are not remembered and do not stop that check.
void ObjectReader::Error(const std::string& jsonPath, const std::string& message) {
    errorPaths_.insert(jsonPath);
    report_.Error(file_, jsonPath, message);
}

void ObjectReader::Warning(const std::string& jsonPath, const std::string& message) {
    report_.Warning(file_, jsonPath, message);
}

// Only queues the request, since the object it names may come later in the file.
void ObjectReader::DeferReference(RefRequest request) {
    pending_.push_back(std::move(request));
}

std::shared_ptr<const void> ObjectReader::LoadAsset(const std::string& jsonPath, const std::string& path,
                                                    const char* kind,
                                                    std::shared_ptr<const void> (*load)(const std::string&,
                                                                                        std::string&)) {
    std::string error;
    auto asset = AssetCache::Load(path, kind, load, error);
    // The caller gets null after a failed load, with the error already reported at the field that
    // named the asset.
    if (!asset) Error(jsonPath, error);
    return asset;
}

// ---- documents -------------------------------------------------------------------

bool ObjectReader::CheckSceneDocument(const Json& doc) {
    if (!doc.is_object()) {
        Error("/", "a scene file holds an object with an \"objects\" list");
        return false;
    }
    // An unknown top-level field is an error but does not make the result false, so the objects
    // are still built.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") Error("/" + it.key(), "unknown field '" + it.key() + "'");
    if (!doc.contains("objects") || !doc["objects"].is_array()) {
        Error("/objects", "a scene file needs an \"objects\" list");
        return false;
    }
    return true;
}

// The index serves only to form the JSON path. An object that could not be built is not added to
// the roots, so references to it later fail as not found.
void ObjectReader::ReadRoot(const Json& object, size_t index, Scene* scene) {
    if (GameObject* go = ReadObject(object, "/objects/" + std::to_string(index), scene, nullptr, 1))
        roots_.push_back(go);
}

void ObjectReader::ReadScene(const Json& doc, Scene* scene) {
    if (!CheckSceneDocument(doc)) return;
    const Json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i) ReadRoot(objects[i], i, scene);
}

// With neither scene nor parent, ReadObject leaves the tree detached. The empty starting path
// makes inner paths begin at the document itself, as in "/components/0".
GameObject* ObjectReader::ReadTemplate(const Json& doc) {
    GameObject* root = ReadObject(doc, "", nullptr, nullptr, 1);
    if (root) roots_.push_back(root);
    return root;
}

// ---- objects ---------------------------------------------------------------------

namespace {
// Levels of objects from `t` down, `t` included.
int TreeHeight(const Transform* t) {
    // An object without children has height 1, and one whose only child is such an object has
    // height 2.
    int below = 0;
    for (const Transform* child : t->children()) below = std::max(below, TreeHeight(child));
    return below + 1;
}

}  // namespace

// Level 100 is accepted and level 101 refused. After the first report further refusals are silent,
// but they still return true, so the objects are left out all the same.
bool ObjectReader::TooDeep(const std::string& path, int depth) {
    if (depth <= kMaxObjectDepth) return false;
    if (!depthReported_)
        Error(
            path.empty() ? "/" : path,
            fmt::format("objects nest deeper than {} levels; the deeper ones are left out", kMaxObjectDepth));
    depthReported_ = true;
    return true;
}

GameObject* ObjectReader::ReadObject(const Json& j, const std::string& path, Scene* scene, Transform* parent,
                                     int depth) {
    // Null is returned for a value that is not an object, for one too deep and for a template that
    // cannot be placed. Other faults are reported and the object is kept.
    if (!j.is_object()) {
        ReadTypeError(*this, path.empty() ? "/" : path, "an object", j);
        return nullptr;
    }
    if (TooDeep(path, depth)) return nullptr;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!IsKnownObjectKey(it.key())) Error(path + "/" + it.key(), "unknown field '" + it.key() + "'");

    GameObject* go = nullptr;
    if (j.contains("template")) {
        go = PlaceTemplate(j, path, depth);
        if (!go) return nullptr;
    } else {
        std::string name = "GameObject";
        // A new object takes its name here; a template's copy takes its own in ReadObjectSettings.
        if (j.contains("name")) Codec<std::string>::Read(name, j["name"], *this, path + "/name");
        go = World::Get().NewObject(name, nullptr);
    }
    // Attach before reading settings so world-space values see the parent.
    if (parent)
        go->transform()->SetParent(parent, false);
    else if (scene)
        World::Get().Place(go, scene, nullptr);
    // Settings come before components, so an object marked inactive is already inactive when its
    // components are added.
    ReadObjectSettings(go, j, path);
    if (j.contains("components")) {
        if (j.contains("template")) {
            Error(path + "/components", "a placed template takes \"overrides\", not \"components\"");
        } else if (!j["components"].is_array()) {
            ReadTypeError(*this, path + "/components", "a list", j["components"]);
        } else {
            const Json& comps = j["components"];
            for (size_t i = 0; i < comps.size(); ++i)
                ReadComponent(go, comps[i], path + "/components/" + std::to_string(i));
        }
    }
    if (j.contains("overrides")) ReadOverrides(go, j["overrides"], path + "/overrides");
    // For a placed template these children join the ones its copy brought along.
    ReadChildren(go, j, path, scene, depth);
    return go;
}

GameObject* ObjectReader::PlaceTemplate(const Json& j, const std::string& path, int depth) {
    const Json& ref = j["template"];
    // The search from position 0 is a prefix test. The type is tested first because get would
    // throw on a value that is not a string.
    if (!ref.is_string() || ref.get<std::string>().rfind("@", 0) != 0) {
        ReadTypeError(*this, path + "/template", "a template reference \"@templates/name\"", ref);
        return nullptr;
    }
    if (!templates_) {
        Error(path + "/template", "templates cannot be placed here");
        return nullptr;
    }
    std::string error;
    GameObject* proto = templates_->GetTemplate(ref.get<std::string>(), error, true);
    if (!proto) {
        // An empty error: the template's own file has reported why it cannot be had.
        if (!error.empty()) Error(path + "/template", error);
        return nullptr;
    }
    // The root of the template sits at `depth` itself, hence the minus one: a template of height 3
    // placed at level 99 reaches level 101 and is refused. Testing before the copy means there is
    // nothing to discard.
    if (TooDeep(path + "/template", depth + TreeHeight(proto->transform()) - 1)) return nullptr;
    return templates_->Clone(proto);
}

// A key that is absent leaves the object's value as it was, which for a placed template is the
// value copied from the template.
void ObjectReader::ReadObjectSettings(GameObject* go, const Json& j, const std::string& path) {
    if (j.contains("name") && j.contains("template")) {
        std::string name;
        Codec<std::string>::Read(name, j["name"], *this, path + "/name");
        // An empty name keeps the template's own.
        if (!name.empty()) go->SetName(name);
    }
    if (j.contains("tag")) {
        std::string tag;
        Codec<std::string>::Read(tag, j["tag"], *this, path + "/tag");
        if (!tag.empty()) go->SetTag(tag);
    }
    if (j.contains("layer")) {
        const Json& l = j["layer"];
        // A layer may be a number from 0 to Layers::kCount - 1 or a layer name. A fraction or a
        // number out of range falls through to the error below.
        const std::optional<int> number = l.is_number_integer() ? IntFrom(l) : std::nullopt;
        if (number && *number >= 0 && *number < Layers::kCount) {
            go->SetLayer(*number);
        } else if (l.is_string() && Layers::NameToLayer(l.get<std::string>()) >= 0) {
            go->SetLayer(Layers::NameToLayer(l.get<std::string>()));
        } else if (!l.is_string() || Layers::namesKnown()) {
            // Names cannot be checked when the project file that gives them is unreadable.
            Error(path + "/layer", "unknown layer " + ShortDump(l));
        }
    }
    Transform* t = go->transform();
    if (j.contains("position")) {
        // Reading starts from the current position, so a component the codec leaves alone keeps
        // its value.
        Vector3 p = t->localPosition();
        Codec<Vector3>::Read(p, j["position"], *this, path + "/position");
        t->SetLocalPosition(p);
    }
    if (j.contains("rotation")) {
        const Json& r = j["rotation"];
        if (r.is_number()) {
            float z = 0;
            // A single number turns about z only: 90 sets the angles (0, 0, 90). A failed read
            // leaves the rotation unchanged.
            if (ReadFloat(z, r, *this, path + "/rotation")) t->SetLocalEulerAngles({0, 0, z});
        } else {
            Vector3 e{0, 0, 0};
            Codec<Vector3>::Read(e, r, *this, path + "/rotation");
            t->SetLocalEulerAngles(e);
        }
    }
    if (j.contains("scale")) {
        const Json& s = j["scale"];
        if (s.is_number()) {
            float k = 1;
            if (ReadFloat(k, s, *this, path + "/scale")) t->SetLocalScale(Vector3(k));
        } else {
            Vector3 v{1, 1, 1};
            if (s.is_array() && s.size() == 2) v.z = 1;
            Codec<Vector3>::Read(v, s, *this, path + "/scale");
            // Set after the read, so a list of two numbers ends with z at 1 whatever the codec
            // left there: [2, 3] gives (2, 3, 1).
            if (s.is_array() && s.size() == 2) v.z = 1;
            t->SetLocalScale(v);
        }
    }
    if (j.contains("active")) {
        bool active = true;
        Codec<bool>::Read(active, j["active"], *this, path + "/active");
        go->SetActive(active);
    }
}

// The type must be known, creatable and not Transform before anything is added, so a refused entry
// leaves the object unchanged. Field errors come later and do not remove the component.
void ObjectReader::ReadComponent(GameObject* go, const Json& j, const std::string& path) {
    if (!j.is_object()) return ReadTypeError(*this, path, "a component object with a \"type\"", j);
    if (!j.contains("type") || !j["type"].is_string())
        return Error(path + "/type", "a component needs a \"type\"");
    const std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) return Error(path + "/type", TypeRegistry::LookupError(typeName));
    if (type == &Transform::StaticType())
        return Error(path + "/type",
                     "every object has a Transform: set position, rotation and scale on the object");
    if (!type->creatable())
        return Error(path + "/type", "component type '" + typeName + "' cannot be created");
    Component* c = go->AddComponent(*type);
    if (!c) return Error(path + "/type", "component type '" + typeName + "' could not be added");
    ReadFields(c, j, path, true);
    // Recorded with its path for ValidateComponents. Components changed through "overrides" do not
    // pass here and are not recorded.
    readComponents_.push_back({Ref<Component>(c), path});
}

// `allowEnabled` decides only whether a "type" key is passed over; "enabled" is handled either
// way. When it is false, as for overrides, "type" is looked up like any other field.
void ObjectReader::ReadFields(Component* c, const Json& j, const std::string& path, bool allowEnabled) {
    const TypeInfo& type = c->type();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const std::string fieldPath = path + "/" + key;
        if (key == "type" && allowEnabled) continue;
        if (key == "enabled") {
            auto* b = dynamic_cast<Behaviour*>(c);
            bool on = true;
            Codec<bool>::Read(on, it.value(), *this, fieldPath);
            if (b)
                b->SetEnabled(on);
            else
                Error(fieldPath, type.shortName() + " cannot be disabled");
            continue;
        }
        const TypeInfo* owner = nullptr;
        const FieldInfo* field = nullptr;
        // Goes from the component's own type up through its bases and stops at the first match, so
        // a derived field hides a base field of the same name. `owner` ends as the type that
        // declares the field.
        for (const TypeInfo* t = &type; t && !field; t = t->base()) {
            field = t->FindField(key);
            owner = t;
        }
        if (!field) {
            Error(fieldPath, type.shortName() + " has no field '" + key + "'");
            continue;
        }
        // The field's address is asked of the object cast to the declaring type, not to the
        // component's own type.
        field->codec->read(field->address(owner->Cast(c)), it.value(), *this, fieldPath);
    }
}

void ObjectReader::ReadOverrides(GameObject* go, const Json& j, const std::string& path) {
    if (!j.is_object()) return ReadTypeError(*this, path, "an object of component overrides", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string p = path + "/" + it.key();
        const TypeInfo* type = TypeRegistry::Find(it.key());
        // Overrides are keyed by type name, so each entry reaches the one component GetComponent
        // returns. An unknown type and a known type this object lacks both end as null, and the
        // message below tells them apart.
        Component* c = type ? go->GetComponent(*type) : nullptr;
        if (!c) {
            Error(p, type ? "'" + go->name() + "' has no " + it.key() : TypeRegistry::LookupError(it.key()));
            continue;
        }
        if (!it.value().is_object()) {
            ReadTypeError(*this, p, "an object of field values", it.value());
            continue;
        }
        ReadFields(c, it.value(), p, false);
    }
}

void ObjectReader::ReadChildren(GameObject* go, const Json& j, const std::string& path, Scene* scene,
                                int depth) {
    if (!j.contains("children")) return;
    const Json& kids = j["children"];
    if (!kids.is_array()) return ReadTypeError(*this, path + "/children", "a list", kids);
    // The parent decides where a child goes; ReadObject uses the scene only when there is no
    // parent. A null result needs no handling, since its cause has been dealt with.
    for (size_t i = 0; i < kids.size(); ++i)
        ReadObject(kids[i], path + "/children/" + std::to_string(i), scene, go->transform(), depth + 1);
}

// ---- references ------------------------------------------------------------------

GameObject* ObjectReader::FindInFile(const std::string& objectPath) {
    // Roots by name, so that a file with many roots and references stays linear.
    for (; indexedRoots_ < roots_.size(); ++indexedRoots_)
        rootsByName_[roots_[indexedRoots_]->name()].push_back(roots_[indexedRoots_]);
    // For "A/B/C" the root name is "A" and the rest, "B/C", is searched below it. Without a slash
    // the whole text is the root name.
    const size_t slash = objectPath.find('/');
    const auto named = rootsByName_.find(objectPath.substr(0, slash));
    if (named == rootsByName_.end()) return nullptr;
    // Roots may share a name. A bare name gives the first in file order; a longer path gives the
    // first root that has the child.
    for (GameObject* root : named->second) {
        if (slash == std::string::npos) return root;
        if (Transform* t = root->transform()->Find(objectPath.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

void ObjectReader::ResolveReferences() {
    std::vector<RefRequest> requests;
    // Emptying the queue first lets a later call bind only what was read since, and keeps the loop
    // valid if a binding defers another reference.
    requests.swap(pending_);
    for (RefRequest& r : requests) {
        std::string objectPath, component;
        GameObject* target = nullptr;
        if (r.text[0] == '#') {
            SplitReference(r.text, objectPath, component);
            target = FindInFile(objectPath);
            if (!target) {
                Error(r.jsonPath, "no object '" + objectPath + "' in this file (reference " + r.text + ")");
                continue;
            }
        } else {
            // Text that does not begin with '#' is taken as a template reference, split at the
            // first colon: "@templates/enemies/fighter:Enemy" asks for "Enemy" on that template.
            const size_t colon = r.text.find(':');
            const std::string tmpl = r.text.substr(0, colon);
            component = colon == std::string::npos ? "" : r.text.substr(colon + 1);
            std::string error;
            if (!templates_) {
                Error(r.jsonPath, "templates cannot be referenced here");
                continue;
            }
            target = templates_->GetTemplate(tmpl, error, false);
            if (!target) {
                // The template's own file has already reported the fault, so only the path is
                // marked, which keeps the component's own check from running on an unbound field.
                if (error.empty())
                    errorPaths_.insert(r.jsonPath);
                else
                    Error(r.jsonPath, error);
                continue;
            }
        }
        // A text that is not empty means the binding failed, and it becomes the error at the field
        // that held the reference.
        const std::string error = r.bind(target, component);
        if (!error.empty()) Error(r.jsonPath, error + " (reference " + r.text + ")");
    }
}

void ObjectReader::ValidateComponents() {
    for (auto& [ref, path] : readComponents_) {
        Component* c = ref.get();
        if (!c) continue;
        const std::string inside = path + "/";
        // The set is sorted, so the first entry not less than `inside` shows whether any error
        // lies within the component. The closing slash matters: "/components/1/" does not match an
        // error at "/components/10/speed".
        if (auto e = errorPaths_.lower_bound(inside);
            e != errorPaths_.end() && e->compare(0, inside.size(), inside) == 0)
            continue;
        Checker checker(report_, file_, path);
        try {
            // A standard exception from one check becomes an error on that component, and the loop
            // goes on to the next.
            c->Validate(checker);
        } catch (const std::exception& e) {
            checker.Error(std::string("check failed: ") + e.what());
        }
    }
}

}  // namespace engine
