#pragma once
// The persistent key-value store: 32-bit integers, 32-bit floats and strings under text
// keys compared exactly (case and every byte included).
//
// - Before Open, and after Close, the store lives in memory only: nothing persists. Tests
//   and tools rely on that.
// - A key holds one value of one type. Reading it as another type gives the fallback
//   (HasKey stays true) with a warning, once per value; setting it with another type
//   replaces the value.
// - Setting changes the value for readers at once. Nothing reaches the file before
//   Save(), which commits every change since the last save in one transaction; a crash
//   loses only the unsaved changes, never part of a save.
// - Quitting: the application calls Close(), which saves. There is no save in a static
//   destructor or atexit handler, and none must be relied on: whatever is unsaved when the
//   process ends without Close() is lost.
// - One running copy of the game owns a store file: Open takes an advisory lock on
//   "<file>.lock", which the operating system lets go of when the process ends, however
//   it ends. A second copy reads the saved values and saves nothing.
// - A file that cannot be read as a store (not an SQLite database, failing its quick check,
//   or with tables of another kind) is moved to "<file>.corrupt-YYYYMMDD-HHMMSS" with a
//   logged error naming both paths, and a fresh store takes its place. Nothing is
//   overwritten.
// - A file that is fine but cannot be written (read-only, locked by another process) is
//   left as it is: its values are read, and play goes on without saving. A file of a
//   newer version of the game (a higher schema version) is neither read nor changed.
//   Each time saving is off, a logged error says why, and savingOffReason() tells it.
//
// Main-thread only.

#include "engine/storage/PrefValue.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Prefs {
public:
    // Opens (or creates, with its folders) the store file at `filePath`, closing any store
    // open before. False when saves cannot reach the file (see above); the store then
    // goes on in memory, from the saved values where they could be read, so that play
    // continues.
    static bool Open(const std::string& filePath);
    // Saves, closes the file and empties the store (back to an in-memory store).
    static void Close();
    // True while a store file is open for saving.
    static bool IsOpen();
    // The open store file; empty when the store is in memory.
    static const std::string& path();
    // Why the last Open left the store in memory, in words for the player ("another copy
    // of the game is running"); empty while saves reach a file, and before any Open.
    static const std::string& savingOffReason();

    static bool HasKey(const std::string& key);

    static int32_t GetInt(const std::string& key) { return GetInt(key, 0); }
    static int32_t GetInt(const std::string& key, int32_t fallback);
    static float GetFloat(const std::string& key) { return GetFloat(key, 0.0f); }
    static float GetFloat(const std::string& key, float fallback);
    static std::string GetString(const std::string& key) { return GetString(key, std::string()); }
    static std::string GetString(const std::string& key, const std::string& fallback);

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // Every key and its value, in key order (the state hash, tools).
    static std::vector<std::pair<std::string, PrefValue>> Entries();

    // For tools and tests; the game never deletes a key.
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Commits the changes since the last save. True when they are durable (or there were
    // none, in which case nothing is written) and, with nothing to write to, while the store
    // is in memory; false, with the changes kept for the next save, when the write failed
    // (logged).
    static bool Save();
};

}  // namespace engine
