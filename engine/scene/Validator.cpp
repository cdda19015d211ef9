/*
 * Builds each scene in the project's list detached and unloads it at once, then loads the JSON
 * files found under templates, with all problems going into one report. The scene list is handed
 * to the current scene manager before scenes are built by index.
 */
#include "engine/scene/Validator.h"

#include "engine/core/AssetCache.h"
#include "engine/core/World.h"
#include "engine/scene/Project.h"
#include "engine/scene/TemplateStore.h"

#include <algorithm>
#include <filesystem>

namespace engine {

void ValidateDataFolder(DataReport& report) {
    namespace fs = std::filesystem;
    Project project = Project::Load(report);
    SceneManager* sm = SceneManager::Current();
    if (!sm) {
        report.Error("", "/", "no scene manager to validate with");
        return;
    }
    sm->SetSceneList(project.scenes);
    for (int i = 0; i < static_cast<int>(project.scenes.size()); ++i)
        if (Scene* s = sm->BuildDetached(i, report)) World::Get().UnloadScene(s);

    const fs::path templates = fs::path(AssetCache::root()) / "templates";
    std::error_code ec;
    if (!fs::is_directory(templates, ec)) return;
    std::vector<std::string> refs;
    for (fs::recursive_directory_iterator it(templates, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        if (!e.is_regular_file(ec) || e.path().extension() != ".json") continue;
        fs::path rel = fs::relative(e.path(), AssetCache::root(), ec);
        rel.replace_extension();
        refs.push_back("@" + rel.generic_string());
    }
    // Directory iteration order is unspecified, so sorting keeps the report's order the same from
    // run to run.
    std::sort(refs.begin(), refs.end());
    TemplateStore& store = TemplateStore::Get();
    store.SetReport(&report);
    for (const std::string& r : refs) store.Load(r, report);
    // The store holds a raw pointer to the caller's report, which need not outlive this call.
    store.SetReport(nullptr);
}

}  // namespace engine
