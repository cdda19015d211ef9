#pragma once
// The scene list (number ↔ name ↔ file) and scene loading. A load replaces every
// object that was not marked to survive scene loads. Loads requested during a frame are
// carried out at its end. Background loads build the scene over several frames,
// reporting progress, and hold activation at 0.9 until allowed.

#include "engine/core/World.h"
#include "engine/data/DataReport.h"
#include "engine/data/ObjectReader.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SceneEntry {
    std::string name;
    std::string file;  // under the data folder
};

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager final : public WorldSystem {
public:
    SceneManager();
    ~SceneManager() override;
    static SceneManager* Current();

    void SetSceneList(std::vector<SceneEntry> scenes);
    const std::vector<SceneEntry>& sceneList() const { return list_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(list_.size()); }
    // -1 when unknown.
    int IndexOf(const std::string& name) const;

    // Requests, carried out at the end of the frame.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();

    // Loads at once, replacing the loaded scenes (start-up, tools, tests). Problems go
    // to `report`; the scene is loaded even when some objects had errors. Null when the
    // index is unknown or the file cannot be read.
    Scene* LoadNow(int buildIndex, DataReport& report);
    // Builds a scene file into a scene that is not loaded (for validation).
    Scene* BuildDetached(int buildIndex, DataReport& report);

    // Called after a scene is loaded and awake.
    std::vector<std::function<void(Scene*)>> sceneLoaded;
    // Problems of the last load.
    const DataReport& lastReport() const { return lastReport_; }

    void FrameEnd() override;

private:
    struct Pending {
        int index = -1;
        std::shared_ptr<AsyncOperation> op;  // null for a plain load
        Scene* scene = nullptr;              // being built
        std::optional<Json> doc;
        std::unique_ptr<ObjectReader> reader;
        size_t nextRoot = 0;
    };
    bool Request(int index, std::shared_ptr<AsyncOperation> op);
    bool StartBuild(Pending& p, DataReport& report);
    void BuildSome(Pending& p, size_t count);
    void Finish(Pending& p, DataReport& report);
    void Activate(Scene* s);

    std::vector<SceneEntry> list_;
    std::unique_ptr<Pending> pending_;
    DataReport lastReport_;
};

}  // namespace engine
