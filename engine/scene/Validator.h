#pragma once
// Checks the whole data folder: the project file, every scene in its list and every
// template under templates/.

#include "engine/data/DataReport.h"

namespace engine {

// Needs a World and a SceneManager. Builds everything without waking it, then drops it.
void ValidateDataFolder(DataReport& report);

}  // namespace engine
