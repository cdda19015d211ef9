#pragma once
// The project file (project.json at the root of the data folder): the scene list, the
// layer names and the settings files of the engine systems.
//   { "scenes": [ { "name": "Start", "file": "scenes/start.json" }, ... ],
//     "startScene": 0,
//     "layers": { "8": "Player", "9": "Enemy" },
//     "physics": "settings/physics.json",
//     "aspect": [9, 16],
//     "autoplay": "AutoPilot" }
// "aspect" fixes the play area's shape (width, height): a window of another shape shows
// it letterboxed (see engine::Screen). Without it the game fills the window.
// "autoplay" names the component type that flies the game with --autoplay: it is put on
// an object of its own that survives scene loads, and gives its input as a player would.

#include "engine/data/DataReport.h"
#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

namespace engine {

struct Project {
    std::vector<SceneEntry> scenes;
    int startScene = 0;
    std::string physicsSettings;  // "" when none
    float playAspect = 0;         // width over height; 0 fills the window
    std::string autoplay;         // component type of the --autoplay pilot; "" when none

    static constexpr const char* kFile = "project.json";
    // Reads project.json under the data folder; sets the layer names it gives.
    static Project Load(DataReport& report);
};

}  // namespace engine
