#pragma once
// The game in a web page (Emscripten): the browser calls each frame once per display
// refresh, so the run is started here, handed to the browser's frame loop, and main
// returns while the game goes on.

#include "engine/app/Options.h"

namespace engine {

#ifdef __EMSCRIPTEN__
// Starts the run; returns the exit code of a run that ends before its first frame, else 0
// with the frames to follow. Hiding the page (another tab, the phone's home screen) is a
// focus loss at once: the game pauses and saves, and the time it stays hidden is not
// played.
int RunInBrowser(const Options& options);
#endif

}  // namespace engine
