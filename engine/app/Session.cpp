/*
 * Carries one run from options to exit code. Begin() loads the project, then either validates the
 * data folder or sets up the store, services, systems and start scene; Frame() repeats until a
 * quit or a limit; End() gathers the results and shuts down. The world holds plain pointers to
 * systems owned by the session and its Platform, so the world must be destroyed before them.
 * Replay depends on settling frame rate, seed, data and scene before the first scene loads, and on
 * a fixed delta for each frame.
 */
#include "engine/app/Session.h"

#include "engine/app/Application.h"
#include "engine/app/DataVersion.h"
#include "engine/app/SavingOffNotice.h"
#include "engine/app/StateHash.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetCache.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/InputPlayback.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/TemplateStore.h"
#include "engine/scene/Validator.h"
#include "engine/services/Analytics.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/FetchHttpClient.h"
#include "engine/services/ServiceOptions.h"
#include "engine/services/ServicePump.h"
#include "engine/services/SettingsFile.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

namespace engine {

// The systems that talk to the machine: window, input, sound, drawing, physics, tweens.
// They are added to the world in frame order: input first, drawing last.
struct Session::Platform {
    // Declared first and so destroyed last: the drawing backend inside `render` uses this window's
    // renderer.
    std::unique_ptr<Window> window;
    InputSystem input;
    InputPlayback playback;
    InputRecorder recorder;
    UiSystem ui;
    ServicePump services;
    std::unique_ptr<PhysicsSystem> physics;
    TweenSystem tweens;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<SavingOffNotice> notice;
    bool screenshotTaken = false;

    // This body runs before the members are destroyed. `notice` goes before `render`, so its
    // overlay pointer must be taken out here while both exist. `render` is null when Setup() gave
    // up before making it.
    ~Platform() {
        if (!render) return;
        render->RemoveOverlay(&ui);
        if (notice) render->RemoveOverlay(notice.get());
    }
};

Session::Session(Options options) : options_(std::move(options)) {}

Session::~Session() {
    // The world calls its systems while it tears down: it goes before them.
    if (world_) TemplateStore::Get().Clear();
    // Left to member order, platform_ and scenes_ would be destroyed first, and the world would be
    // left pointing at systems that are gone. After Shutdown() the world is already null and this
    // does nothing.
    world_.reset();
    Analytics::Close();
    Http::SetClient(nullptr);
}

int Session::Run() {
    if (const std::optional<int> early = Begin()) return *early;
    while (Frame()) {
    }
    return End();
}

std::optional<int> Session::Begin() {
    world_ = std::make_unique<World>();
    world_->AddSystem(&scenes_);
    AssetCache::SetRoot(options_.dataDir);
    DataReport projectReport;
    project_ = Project::Load(projectReport);
    physicsSettings_ = project_.physicsSettings.empty()
                           ? PhysicsSettings{}
                           : PhysicsSettings::Load(AssetCache::FullPath(project_.physicsSettings));
    scenes_.SetSceneList(project_.scenes);
    Screen::SetPlayAspect(project_.playAspect);
    // Comes before the project's own errors are acted on, so a faulty project file still gets the
    // report on the whole folder. Setup() has not run, so validating opens no store, window or
    // service.
    if (options_.validate) return Validate();
    if (!projectReport.ok()) {
        PrintIssues(projectReport);
        return 1;
    }
    if (!Setup()) return 1;
    // From here on a failure goes through Shutdown(), since the world has its systems and must be
    // told to quit. A failed Setup() above leaves its clean-up to the destructor.
    if (!LoadStartScene() || !StartAutoplay()) {
        Shutdown();
        return 1;
    }
    platform_->input.PlayStartEvents();
    // Comes last so that the time spent loading is not counted in the first frame's delta.
    RestartFrameClock();
    return std::nullopt;
}

int Session::End() {
    // Must be asked before Shutdown(), which destroys the render system that knows the answer.
    // Both results are fetched before they are combined, so a missing screenshot does not skip the
    // shutdown.
    const bool screenshotWritten = ScreenshotWritten();
    const bool dumpWritten = Shutdown();
    return screenshotWritten && dumpWritten ? 0 : 1;
}

void Session::PrintIssues(const DataReport& report) {
    for (const DataIssue& i : report.issues())
        std::fprintf(stderr, "%s: %s\n", i.warning ? "warning" : "error", i.ToString().c_str());
}

int Session::Validate() {
    DataReport report;
    ValidateDataFolder(report);
    CheckServiceSettings(report);
    PrintIssues(report);
    std::fprintf(stderr, "%zu error(s), %zu warning(s)\n", report.errorCount(), report.warningCount());
    // Warnings are printed and counted, but the exit code follows the report's ok().
    return report.ok() ? 0 : 1;
}

bool Session::Setup() {
    const std::string saveDir = options_.saveDir.empty() ? DefaultSaveDir() : options_.saveDir;
    Prefs::Open((std::filesystem::path(saveDir) / "prefs.db").string());
    StartServices(saveDir);
    platform_ = std::make_unique<Platform>();
    Platform& p = *platform_;

    std::unique_ptr<RenderBackend> backend;
    if (options_.headless) {
        Screen::SetSize(options_.width, options_.height);
        if (options_.screenshotFile.empty())
            backend = std::make_unique<NullBackend>(options_.width, options_.height);
        else
            backend = std::make_unique<OffscreenBackend>(options_.width, options_.height);
    } else {
        std::string error;
        p.window = Window::Open(options_.width, options_.height, error);
        if (!p.window) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            return false;
        }
        backend = std::make_unique<SdlBackend>(p.window->renderer());
        // The backend's size is in pixels and can be larger than the window size asked for on a
        // high-density display, so Screen takes it and input positions are scaled to match.
        Screen::SetSize(backend->width(), backend->height());
        p.input.SetWindowToPixelScale(p.window->pixelScale());
    }

    // scenes_ joined the world in Begin(), so it stands ahead of all these. Adding a system
    // elsewhere in this list changes its turn in the frame.
    world_->AddSystem(&p.input);
    world_->AddSystem(&p.ui);
    world_->AddSystem(&p.services);
    p.physics = std::make_unique<PhysicsSystem>(*world_, physicsSettings_);
    world_->AddSystem(p.physics.get());
    world_->AddSystem(&p.tweens);
    p.audio = AudioSystem::Create(options_.headless);
    world_->AddSystem(p.audio.get());
    p.render = std::make_unique<RenderSystem>(std::move(backend));
    p.render->AddOverlay(&p.ui);
    // Over the game's own UI, for the whole run.
    if (!Prefs::savingOffReason().empty()) {
        p.notice = std::make_unique<SavingOffNotice>(Prefs::savingOffReason());
        p.render->AddOverlay(p.notice.get(), 1);
    }
    // Headless runs draw only the frames they write to disk.
    if (!options_.headless) world_->AddSystem(p.render.get());

    // Both log what went wrong, naming the file.
    if (!options_.inputFile.empty()) {
        if (!p.playback.Load(options_.inputFile)) return false;
        p.input.SetPlayback(&p.playback);
    }
    // Has to follow the playback's load and come before the lines below: it may fill in the scene,
    // seed and frame rate that StartSceneIndex(), SeedRandom() and the recorder's header then
    // read.
    if (!MatchRecording()) return false;
    startScene_ = StartSceneIndex();
    if (startScene_ < 0) return false;
    SeedRandom();
    // An input file without a recording's header, played in a window, does not count as a replay
    // and keeps real frame times unless the session is also being recorded.
    fixedFrames_ = options_.headless || !options_.recordFile.empty() || p.playback.header().recording;
    // A replay asked for no length of its own ends where the recorded run ended.
    if (!options_.frames && !options_.seconds && p.playback.endFrame())
        options_.frames = *p.playback.endFrame();
    if (!options_.recordFile.empty()) {
        // The header takes the settled values, not the command line's: a seed the run drew for
        // itself is written too, and the scene goes in by name even if it was asked for by number.
        RecordingHeader run;
        run.fps = options_.headlessFps;
        run.seed = seed_;
        run.data = DataVersion(options_.dataDir);
        run.scene = scenes_.sceneList()[startScene_].name;
        if (!p.recorder.Open(options_.recordFile, run)) return false;
        p.input.SetRecorder(&p.recorder);
    }
    return true;
}

// A recording replays the run it was made in only under the same frame rate, seed, data
// and start scene: what the command line leaves open is taken from the recording, and
// what it sets otherwise is refused, naming the file and the line.
bool Session::MatchRecording() {
    const RecordingHeader& h = platform_->playback.header();
    if (!h.recording) return true;
    const auto refuse = [&](const char* key, const std::string& what) {
        Log::Error("{}: line {}: /{}: {}", options_.inputFile, h.line, key, what);
        return false;
    };
    // A recording made at 50 runs at 50 when --fps is absent, although headlessFps holds 60 by
    // default; an explicit --fps 60 is refused. fpsGiven tells the two cases apart.
    if (h.fps) {
        if (options_.fpsGiven && *h.fps != options_.headlessFps)
            return refuse("fps", fmt::format("recorded at {} frames a second, --fps asks for {}; a replay "
                                             "runs at the recording's frame rate",
                                             *h.fps, options_.headlessFps));
        options_.headlessFps = *h.fps;
    }
    if (h.seed) {
        if (options_.seed && *options_.seed != *h.seed)
            return refuse("seed", fmt::format("recorded with seed {}, --seed asks for {}; a replay runs "
                                              "with the recording's seed",
                                              *h.seed, *options_.seed));
        options_.seed = h.seed;
    }
    // DataVersion() reads the whole data folder, so the hash is computed only for a recording that
    // names a version.
    if (!h.data.empty()) {
        const std::string here = DataVersion(options_.dataDir);
        if (here != h.data)
            return refuse("data", fmt::format("recorded with data version {}, but {} is version {}; a "
                                              "replay needs the data it was recorded with",
                                              h.data, options_.dataDir, here));
    }
    if (!h.scene.empty()) {
        if (scenes_.IndexOf(h.scene) < 0)
            return refuse("scene", fmt::format("recorded in scene '{}', which {} does not list", h.scene,
                                               Project::kFile));
        if (options_.scene.empty()) {
            // Indices are compared, not texts, so --scene 2 agrees with a recording that names the
            // scene at index 2. An unknown scene resolves to -1 and is refused, because the
            // recording's index is known to be 0 or more here.
            options_.scene = h.scene;
        } else if (ResolveScene(options_.scene) != scenes_.IndexOf(h.scene)) {
            return refuse("scene", fmt::format("recorded in scene '{}', --scene asks for '{}'", h.scene,
                                               options_.scene));
        }
    }
    return true;
}

// Without --seed (or a recording's seed) the run draws a seed of its own and says which,
// so that a run seen once can be run again.
void Session::SeedRandom() {
    // The value is kept in seed_ because the recording's header needs it after the generator has
    // been started.
    seed_ = options_.seed ? *options_.seed : std::random_device{}();
    Random::InitState(seed_);
    Log::Info("Random seed {}", seed_);
}

// The component the project names for --autoplay, on an object of its own that survives
// scene loads and is no part of the game's state.
bool Session::StartAutoplay() {
    if (!options_.autoplay) return true;
    // A project that names no pilot and one that names an unregistered type both end up as null,
    // and so give the same error.
    const TypeInfo* type = project_.autoplay.empty() ? nullptr : TypeRegistry::Find(project_.autoplay);
    if (!type) {
        std::fprintf(stderr, "error: --autoplay: %s names no pilot component (\"autoplay\")\n",
                     Project::kFile);
        return false;
    }
    GameObject* pilot = GameObject::Create(type->shortName());
    pilot->SetDontSave(true);
    DontDestroyOnLoad(pilot);
    pilot->AddComponent(*type);
    Log::Info("Autoplay: {} flies the game", project_.autoplay);
    return true;
}

// The services keep their files beside the store; the HTTP client lives until the
// objects that use it are gone.
void Session::StartServices(const std::string& saveDir) {
    // These options are shared by the whole process, not owned by the session. They are filled in
    // before the client and analytics start, and Shutdown() puts the defaults back.
    ServiceOptions& so = ServiceOptions::current();
    so.saveDir = saveDir;
    so.remoteConfigUrl = options_.remoteConfigUrl;
    so.ads = options_.ads;
#ifdef __EMSCRIPTEN__
    Http::SetClient(std::make_unique<FetchHttpClient>());
#else
    Http::SetClient(std::make_unique<CurlHttpClient>());
#endif
    Analytics::Open(saveDir, AnalyticsSettings::Load());
}

// The scene a name or number means, or -1.
int Session::ResolveScene(const std::string& scene) const {
    // Names win over numbers: a scene called "3" is found before the scene at index 3 is
    // considered.
    const int byName = scenes_.IndexOf(scene);
    if (byName >= 0) return byName;
    int index = -1;
    const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    // The whole text must be a number, so "3a" is no scene rather than scene 3.
    if (error != std::errc() || end != scene.data() + scene.size()) return -1;
    return index >= 0 && index < scenes_.sceneCountInBuildSettings() ? index : -1;
}

int Session::StartSceneIndex() const {
    if (options_.scene.empty()) return project_.startScene;
    const int index = ResolveScene(options_.scene);
    if (index < 0)
        std::fprintf(stderr, "error: no scene '%s' in %s\n", options_.scene.c_str(), Project::kFile);
    return index;
}

bool Session::LoadStartScene() {
    DataReport report;
    scenes_.LoadNow(startScene_, report);
    if (!report.ok()) {
        // The game refuses to start on invalid data.
        PrintIssues(report);
        std::fprintf(stderr, "The data has %zu error(s); run with --validate to check the whole folder.\n",
                     report.errorCount());
        return false;
    }
    report.Log();
    return true;
}

bool Session::Finished() const {
    if (Application::quitRequested()) return true;
    if (platform_ && platform_->input.quitRequested()) return true;
    // Tested before a frame starts, so --frames 1 runs one frame: the count is 0 at the first test
    // and 1 at the second.
    if (options_.frames && Time::frameCount() >= *options_.frames) return true;
    // The margin absorbs rounding in the summed deltas. At 50 fps the float delta lies just under
    // 0.02, so fifty frames can add up to slightly less than 1; without it --seconds 1 could run a
    // 51st.
    if (options_.seconds && Time::unscaledTime() + 1e-6 >= *options_.seconds) return true;
    return false;
}

bool Session::MaybeScreenshot() {
    Platform& p = *platform_;
    if (options_.screenshotFile.empty() || p.screenshotTaken) return false;
    if (Time::unscaledTime() + 1e-6 < options_.screenshotAt) return false;
    p.render->RequestScreenshot(options_.screenshotFile);
    // Marks the request, not the written file, so that it is made once in a run;
    // ScreenshotWritten() asks the render system how it turned out.
    p.screenshotTaken = true;
    return true;
}

void Session::RestartFrameClock() {
    lastFrameCounter_ = SDL_GetPerformanceCounter();
}

bool Session::Frame() {
    if (Finished()) return false;
    Platform& p = *platform_;
    float dt = 1.f / static_cast<float>(options_.headlessFps);
    if (p.window) {
        // Pumped before TakeAppEvents() below, so that events arriving now reach the world ahead
        // of this frame's step.
        p.window->PumpEvents(p.input);
        const uint64_t now = SDL_GetPerformanceCounter();
        // A window that records or replays steps the game by whole frames of --fps,
        // as a headless run does, so that its recording replays exactly.
        if (!fixedFrames_)
            dt = static_cast<float>(static_cast<double>(now - lastFrameCounter_) /
                                    static_cast<double>(SDL_GetPerformanceFrequency()));
        // Kept up to date with a fixed delta too, although the value is then not used.
        lastFrameCounter_ = now;
    }
    for (AppEvent e : p.input.TakeAppEvents()) DeliverAppEvent(*world_, e);
    // MaybeScreenshot() stands on the left so that it also runs in a window, where the render
    // system already draws each frame and need not be added.
    const bool drawOnce = MaybeScreenshot() && options_.headless;
    // Added for this one step and, being added last, it draws after the other systems have
    // updated.
    if (drawOnce) world_->AddSystem(p.render.get());
    world_->Step(dt);
    if (drawOnce) world_->RemoveSystem(p.render.get());
#ifndef __EMSCRIPTEN__
    // The browser paces the frames itself, one per display refresh.
    if (p.window) {
        // Fixed frames are paced at --fps without asking for vertical sync, so the game's own
        // frame rate settings do not change how a recording or replay runs.
        if (fixedFrames_)
            p.window->Pace(options_.headlessFps, false);
        else
            p.window->Pace(Application::targetFrameRate(), Application::vSync());
    }
#endif
    return true;
}

bool Session::WriteDump() const {
    if (options_.dumpJson.empty()) return true;
    const std::string text = DumpWorld().dump(2);
    if (options_.dumpJson == "-") {
        std::cout << text << std::endl;
        return true;
    }
    std::ofstream out(options_.dumpJson);
    out << text << '\n';
    // Closing writes out what is still buffered, so a failure at that point, such as a full disk,
    // shows in the test below.
    out.close();
    if (out) return true;
    Log::Error("Cannot write the dump to {}", options_.dumpJson);
    return false;
}

bool Session::ScreenshotWritten() const {
    if (options_.screenshotFile.empty()) return true;
    const Platform& p = *platform_;
    // A frame that could not be written has logged why.
    if (p.screenshotTaken) return p.render->screenshotWritten();
    Log::Error(
        "No screenshot written to {}: the run ended at {:g} s, before a frame started at "
        "--screenshot-at {:g} s",
        options_.screenshotFile, Time::unscaledTime(), options_.screenshotAt);
    return false;
}

bool Session::Shutdown() {
    // The order matters throughout: objects hear of the quit first, so what they change then is in
    // the dump and the state hash, and both need the world alive.
    world_->BroadcastQuit();
    // Stores the final frame count, which a replay without a length of its own uses as its end.
    if (platform_) platform_->recorder.Close(Time::frameCount());
    const bool dumpWritten = WriteDump();
    if (options_.stateHash) {
        std::fputs(FormatStateSummary(SummarizeState()).c_str(), stdout);
        std::fflush(stdout);
    }
    // Closed after the state summary, which covers the saved store, and after the quit, when
    // objects may still write to it.
    Prefs::Close();
    TemplateStore::Get().Clear();
    world_.reset();
    // Follows the world, which calls these systems as it is torn down. The HTTP client goes later
    // still, since objects and services may hold on to it until then.
    platform_.reset();
    Analytics::Close();
    Http::SetClient(nullptr);
    // A later session in the same process starts from the defaults and does not inherit this run's
    // folder, address or ad settings.
    ServiceOptions::current() = ServiceOptions{};
    return dumpWritten;
}

}  // namespace engine
