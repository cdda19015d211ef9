#pragma once
// The saved store's folder in a web page. The page keeps it in the browser's IndexedDB:
// before the game starts the page copies the saved files into the in-memory file system,
// and after each save they are copied back (Flush). On the desktop the files are on disk
// and all of this is empty.
//
// The page also takes the browser's lock on the save for its tab, so that a second tab of
// the game reads the saved values and saves nothing, as a second copy of the game does on
// the desktop (otherwise each tab would overwrite the other's progress).

#include <string>

namespace engine::BrowserStorage {

#ifdef __EMSCRIPTEN__
// Why the browser keeps nothing for this page (private mode, storage refused), in words
// for the player; empty when the saved store persists.
std::string Refusal();
// True when another tab of the game holds the save.
bool HeldByAnotherTab();
// Starts copying the saved files to the browser's storage; a failure (storage full) is
// shown on the page and logged there.
void Flush();
#else
inline std::string Refusal() {
    return {};
}
inline bool HeldByAnotherTab() {
    return false;
}
inline void Flush() {}
#endif

}  // namespace engine::BrowserStorage
