#pragma once
// One run of the game: the world, its systems, the saved store, the start scene and the
// main loop, headless or in a window.

#include "engine/app/Options.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class Session {
public:
    explicit Session(Options options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Returns the process exit code.
    int Run();

    // Run() in three parts, for a host that calls each frame itself (the browser):
    // Begin() returns the exit code when the run ends before its first frame, nothing
    // when frames follow; Frame() runs one and says whether more follow; End() shuts
    // down and returns the exit code.
    std::optional<int> Begin();
    bool Frame();
    int End();

    World& world() { return *world_; }
    // The next frame's delta starts from now: time the host held the frames back (a
    // hidden browser tab) is not played.
    void RestartFrameClock();

private:
    bool Setup();
    void StartServices(const std::string& saveDir);
    bool MatchRecording();
    void SeedRandom();
    int ResolveScene(const std::string& scene) const;
    // The scene to start in; -1 (reported) when the command line names none that exists.
    int StartSceneIndex() const;
    bool LoadStartScene();
    bool StartAutoplay();
    int Validate();
    bool Finished() const;
    // True when this frame is to be written to disk.
    bool MaybeScreenshot();
    // False when the file the command line asked for was not written (logged).
    bool WriteDump() const;
    bool ScreenshotWritten() const;
    // Quits the world and writes the dump; false when the dump was not written.
    bool Shutdown();
    static void PrintIssues(const DataReport& report);

    Options options_;
    Project project_;
    PhysicsSettings physicsSettings_;
    std::unique_ptr<World> world_;
    SceneManager scenes_;
    struct Platform;
    std::unique_ptr<Platform> platform_;
    uint64_t lastFrameCounter_ = 0;
    int startScene_ = 0;
    uint32_t seed_ = 0;
    // Every frame lasts 1/--fps seconds of game time (headless, recording or replaying).
    bool fixedFrames_ = true;
};

}  // namespace engine
