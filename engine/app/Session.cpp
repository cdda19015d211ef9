#include "engine/app/Session.h"

#include "engine/app/Application.h"
#include "engine/core/AssetCache.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/TemplateStore.h"
#include "engine/scene/Validator.h"
#include "engine/storage/Prefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace engine {

// The systems that talk to the machine: window, input, sound, drawing, physics, tweens.
struct Session::Platform {};

Session::Session(Options options) : options_(std::move(options)) {}

Session::~Session() {
    // The world calls its systems while it tears down: it goes before them.
    if (world_) TemplateStore::Get().Clear();
    world_.reset();
}

int Session::Run() {
    world_ = std::make_unique<World>();
    world_->AddSystem(&scenes_);
    AssetCache::SetRoot(options_.dataDir);
    if (options_.seed) Random::InitState(*options_.seed);
    if (options_.validate) return Validate();
    if (!Setup()) return 1;
    if (!LoadStartScene()) {
        Shutdown();
        return 1;
    }
    Loop();
    Shutdown();
    return 0;
}

int Session::Validate() {
    DataReport report;
    ValidateDataFolder(report);
    for (const DataIssue& i : report.issues())
        std::fprintf(stderr, "%s: %s\n", i.warning ? "warning" : "error", i.ToString().c_str());
    std::fprintf(stderr, "%zu error(s), %zu warning(s)\n", report.errorCount(), report.warningCount());
    return report.ok() ? 0 : 1;
}

bool Session::Setup() {
    const std::string saveDir = options_.saveDir.empty() ? DefaultSaveDir() : options_.saveDir;
    Prefs::Open((std::filesystem::path(saveDir) / "prefs.db").string());
    platform_ = std::make_unique<Platform>();
    return true;
}

bool Session::LoadStartScene() {
    DataReport report;
    Project project = Project::Load(report);
    scenes_.SetSceneList(project.scenes);
    int index = project.startScene;
    if (!options_.scene.empty()) {
        index = scenes_.IndexOf(options_.scene);
        if (index < 0) {
            try {
                size_t used = 0;
                index = std::stoi(options_.scene, &used);
                if (used != options_.scene.size()) index = -1;
            } catch (...) {
                index = -1;
            }
        }
        if (index < 0 || index >= scenes_.sceneCountInBuildSettings()) {
            std::fprintf(stderr, "error: no scene '%s' in %s\n", options_.scene.c_str(), Project::kFile);
            return false;
        }
    }
    if (report.ok()) scenes_.LoadNow(index, report);
    if (!report.ok()) {
        // The game refuses to start on invalid data.
        for (const DataIssue& i : report.issues())
            std::fprintf(stderr, "%s: %s\n", i.warning ? "warning" : "error", i.ToString().c_str());
        std::fprintf(stderr, "The data has %zu error(s); run with --validate to check the whole folder.\n",
                     report.errorCount());
        return false;
    }
    report.Log();
    return true;
}

bool Session::Finished() const {
    if (Application::quitRequested()) return true;
    if (options_.frames && Time::frameCount() >= *options_.frames) return true;
    if (options_.seconds && Time::unscaledTime() + 1e-6 >= *options_.seconds) return true;
    return false;
}

void Session::Loop() {
    const float dt = 1.f / static_cast<float>(options_.headlessFps);
    while (!Finished()) world_->Step(dt);
}

void Session::WriteDump() const {
    if (options_.dumpJson.empty()) return;
    const std::string text = DumpWorld().dump(2);
    if (options_.dumpJson == "-") {
        std::cout << text << std::endl;
        return;
    }
    std::ofstream out(options_.dumpJson);
    if (!out) return Log::Error("Cannot write the dump to {}", options_.dumpJson);
    out << text << '\n';
}

void Session::Shutdown() {
    world_->BroadcastQuit();
    WriteDump();
    Prefs::Close();
    TemplateStore::Get().Clear();
    world_.reset();
    platform_.reset();
}

}  // namespace engine
