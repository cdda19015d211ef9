#pragma once
// One run of the game: the world, its systems, the saved store, the start scene and the
// main loop, headless or in a window.

#include "engine/app/Options.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"

#include <memory>

namespace engine {

class Session {
public:
    explicit Session(Options options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Returns the process exit code.
    int Run();

private:
    bool Setup();
    void StartServices(const std::string& saveDir);
    bool LoadStartScene();
    int Validate();
    void Loop();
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
};

}  // namespace engine
