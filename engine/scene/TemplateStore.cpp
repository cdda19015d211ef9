/*
 * Loads templates on first use and keeps their root objects for later requests. GetTemplate checks
 * the reference and picks the report, and Load reads the file or answers from the loaded and
 * failed tables. Loading can nest, since the reader is given this store, so the current report and
 * the set of references being read are shared state that Load sets and restores around each file.
 */
#include "engine/scene/TemplateStore.h"

#include "engine/core/AssetCache.h"
#include "engine/data/JsonFile.h"
#include "engine/scene/Instantiate.h"

#include <filesystem>

namespace engine {

TemplateStore& TemplateStore::Get() {
    static TemplateStore store;
    return store;
}

// Maps "@templates/ship" to "templates/ship.json". An empty result means the reference is not
// valid.
std::string TemplateStore::FileOf(const std::string& reference) {
    if (reference.size() < 2 || reference[0] != '@') return "";
    const std::string rel = reference.substr(1);
    if (!AssetCache::PathProblem(rel).empty() || rel.find('\\') != std::string::npos) return "";
    return rel + ".json";
}

GameObject* TemplateStore::GetTemplate(const std::string& reference, std::string& error, bool toCopy) {
    const std::string file = FileOf(reference);
    if (file.empty()) {
        error = "'" + reference + "' is not a template reference (\"@templates/name\")";
        return nullptr;
    }
    // Copying a template that is still being read would never end. A plain reference to it is not
    // stopped here.
    if (toCopy && loading_.count(reference)) {
        error = "template " + reference + " places a copy of itself";
        return nullptr;
    }
    DataReport local;
    GameObject* root = Load(reference, report_ ? *report_ : local);
    if (!report_) local.Log();
    if (root) return root;
    // A file that exists but is broken has said why; only a missing one is the user's fault.
    const auto failure = failed_.find(FailureKey(reference));
    if (failure == failed_.end() || failure->second.missing) error = "cannot load template " + reference;
    return nullptr;
}

// Includes the data root, so a failure under one root does not count under another.
std::string TemplateStore::FailureKey(const std::string& reference) {
    return AssetCache::root() + '\n' + reference;
}

GameObject* TemplateStore::Load(const std::string& reference, DataReport& report) {
    if (auto it = loaded_.find(reference); it != loaded_.end()) {
        if (GameObject* root = it->second.get()) return root;
        loaded_.erase(it);  // its world is gone
    }
    if (auto it = failed_.find(FailureKey(reference)); it != failed_.end()) {
        // A known failure repeats its stored problems without reading the file again.
        report.Merge(it->second.issues);
        return nullptr;
    }
    const std::string file = FileOf(reference);
    if (file.empty()) return nullptr;
    DataReport own;
    GameObject* root = nullptr;
    if (auto doc = ReadJsonFile(file, own)) {
        // Problems from templates loaded inside this one go to `own` first and reach the caller's
        // report through the merge below.
        DataReport* outer = report_;
        report_ = &own;
        loading_.insert(reference);
        ObjectReader reader(file, own, this);
        root = reader.ReadTemplate(*doc);
        if (root) loaded_[reference] = Ref<GameObject>(root);  // visible to references from inside
        reader.ResolveReferences();
        reader.ValidateComponents();
        loading_.erase(reference);
        report_ = outer;
    }
    report.Merge(own);
    if (!root) {
        std::error_code ec;
        // No root and no recorded problem also counts as missing, so that GetTemplate still gives
        // an error text.
        const bool missing = !std::filesystem::exists(AssetCache::FullPath(file), ec) || own.ok();
        failed_[FailureKey(reference)] = {own, missing};
    }
    return root;
}

GameObject* TemplateStore::Clone(GameObject* original) {
    return CloneDetached(original);
}

// Matches template roots only; a child or an ordinary object gives "".
std::string TemplateStore::ReferenceOf(const GameObject* root) const {
    for (const auto& [ref, obj] : loaded_)
        if (obj.get() == root) return ref;
    return "";
}

// Forgetting the failures too means a file that failed is read again on the next request.
void TemplateStore::Clear() {
    for (auto& [ref, obj] : loaded_)
        if (GameObject* root = obj.get()) DestroyImmediate(root);
    loaded_.clear();
    failed_.clear();
}

}  // namespace engine
