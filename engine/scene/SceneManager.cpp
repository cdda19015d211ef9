/*
 * Loads scenes from the list, one pending load at a time. The static calls only record a request;
 * FrameEnd later moves it through StartBuild, BuildSome, Finish and Activate, in that order. A
 * plain load does all of this in one FrameEnd, while a background load keeps its progress in
 * Pending and returns between batches. LoadNow takes the same steps at once, without a request.
 * The new scene stays unloaded until Activate, so the old ones remain in place while it is built.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/scene/TemplateStore.h"

namespace engine {
namespace {
// The manager constructed last; the static calls act on it. The destructor clears it only if it
// still points at itself, so destroying an older manager leaves a newer one in place.
SceneManager* current = nullptr;
// Root objects built per frame by a background load.
constexpr size_t kRootsPerFrame = 4;
}  // namespace

SceneManager::SceneManager() {
    current = this;
}
SceneManager::~SceneManager() {
    if (current == this) current = nullptr;
}
SceneManager* SceneManager::Current() {
    return current;
}

void SceneManager::SetSceneList(std::vector<SceneEntry> scenes) {
    list_ = std::move(scenes);
}

int SceneManager::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A newer request drops the older one and unloads its half-built scene, if building had begun. An
// index outside the list returns false and leaves the pending load alone.
bool SceneManager::Request(int index, std::shared_ptr<AsyncOperation> op) {
    if (index < 0 || index >= static_cast<int>(list_.size())) {
        Log::Error("Scene {} cannot be loaded: it is not in the scene list", index);
        return false;
    }
    if (pending_)
        Log::Warning("Scene {} replaces the load of scene {} still pending", index, pending_->index);
    if (pending_ && pending_->scene) World::Get().UnloadScene(pending_->scene);
    pending_ = std::make_unique<Pending>();
    pending_->index = index;
    pending_->op = std::move(op);
    return true;
}

void SceneManager::LoadScene(int buildIndex) {
    if (current) current->Request(buildIndex, nullptr);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!current) return;
    const int i = current->IndexOf(name);
    if (i < 0) return Log::Error("Scene '{}' cannot be loaded: it is not in the scene list", name);
    current->Request(i, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    // A refused request returns an operation that is already done, so code waiting on isDone does
    // not wait for ever.
    if (!current || !current->Request(buildIndex, op)) op->done_ = true;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    const int i = current ? current->IndexOf(name) : -1;
    if (i < 0) {
        Log::Error("Scene '{}' cannot be loaded: it is not in the scene list", name);
        auto op = std::make_shared<AsyncOperation>();
        op->done_ = true;
        return op;
    }
    return LoadSceneAsync(i);
}

Scene* SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}

// ---- building --------------------------------------------------------------------

bool SceneManager::StartBuild(Pending& p, DataReport& report) {
    const SceneEntry& e = list_[p.index];
    p.doc = ReadJsonFile(e.file, report);
    if (!p.doc) return false;
    p.scene = World::Get().CreateScene(e.name, p.index, /*loaded=*/false);
    p.scene->SetPath(e.file);
    p.reader = std::make_unique<ObjectReader>(e.file, report, &TemplateStore::Get());
    // A document that fails the check is replaced by one with no objects, so the later steps can
    // still index "objects" and the scene loads empty.
    if (!p.reader->CheckSceneDocument(*p.doc)) p.doc = Json::object({{"objects", Json::array()}});
    return true;
}

void SceneManager::BuildSome(Pending& p, size_t count) {
    const Json& objects = (*p.doc)["objects"];
    // The first test keeps the sum from wrapping: with nextRoot 4 and count SIZE_MAX, the addition
    // would give 3 and end the loop before it starts.
    const size_t end =
        count >= objects.size() ? objects.size() : std::min(objects.size(), p.nextRoot + count);
    for (; p.nextRoot < end; ++p.nextRoot) p.reader->ReadRoot(objects[p.nextRoot], p.nextRoot, p.scene);
}

// Builds the roots that are left, then resolves references, which may point at any root and so
// need them all. The template store gets the report only for this call and must not keep the
// pointer afterwards.
void SceneManager::Finish(Pending& p, DataReport& report) {
    TemplateStore::Get().SetReport(&report);
    BuildSome(p, SIZE_MAX);
    p.reader->ResolveReferences();
    p.reader->ValidateComponents();
    TemplateStore::Get().SetReport(nullptr);
}

void SceneManager::Activate(Scene* s) {
    World& w = World::Get();
    // Gathered first, so the walk over the world's scenes is over before any of them is unloaded.
    // The persistent scene is kept.
    std::vector<Scene*> old;
    for (const auto& sc : w.scenes())
        if (sc.get() != s && sc.get() != w.persistentScene() && sc->isLoaded()) old.push_back(sc.get());
    for (Scene* o : old) w.UnloadScene(o);
    w.SetActiveScene(s);
    w.MarkLoaded(s);
    for (auto& cb : sceneLoaded) cb(s);
}

Scene* SceneManager::BuildDetached(int buildIndex, DataReport& report) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list_.size())) return nullptr;
    Pending p;
    p.index = buildIndex;
    if (!StartBuild(p, report)) return nullptr;
    Finish(p, report);
    return p.scene;
}

Scene* SceneManager::LoadNow(int buildIndex, DataReport& report) {
    Scene* s = BuildDetached(buildIndex, report);
    if (!s) {
        // BuildDetached returns null for a bad index without reporting it, so the error is added
        // here.
        if (buildIndex < 0 || buildIndex >= static_cast<int>(list_.size()))
            report.Error("scene list", "/" + std::to_string(buildIndex), "no scene with this number");
        return nullptr;
    }
    Activate(s);
    return s;
}

void SceneManager::FrameEnd() {
    if (!pending_) return;
    Pending& p = *pending_;
    // No reader means the build has not started. The report is a member because a background build
    // goes on using it in later frames.
    if (!p.reader) {
        lastReport_ = DataReport();
        if (!StartBuild(p, lastReport_)) {
            lastReport_.Log();
            if (p.op) p.op->done_ = true;
            pending_.reset();
            return;
        }
    }
    if (p.op) {
        // Background: a few roots a frame, then wait for activation at 0.9.
        const size_t total = (*p.doc)["objects"].size();
        // With 10 roots, successive frames reach 4, 8 and 10, with progress 0.36, 0.72 and 0.9.
        // The third goes straight on to activation if that is allowed.
        if (p.nextRoot < total) {
            TemplateStore::Get().SetReport(&lastReport_);
            BuildSome(p, kRootsPerFrame);
            TemplateStore::Get().SetReport(nullptr);
            p.op->progress_ =
                0.9f * static_cast<float>(p.nextRoot) / static_cast<float>(std::max<size_t>(total, 1));
            if (p.nextRoot < total) return;
        }
        p.op->progress_ = 0.9f;
        if (!p.op->allowSceneActivation) return;
    }
    Finish(p, lastReport_);
    lastReport_.Log();
    Scene* s = p.scene;
    // Taken out before the reset, which destroys what `p` refers to. Resetting before Activate
    // lets a sceneLoaded callback request another load without it being wiped here.
    std::shared_ptr<AsyncOperation> op = p.op;
    pending_.reset();
    Activate(s);
    if (op) {
        op->progress_ = 1.f;
        op->done_ = true;
    }
}

}  // namespace engine
