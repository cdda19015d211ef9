#pragma once
// Moving a damaged store file out of the way without losing it.

#include <ctime>
#include <filesystem>
#include <string>

namespace engine {

// Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time `now`), adding "-1",
// "-2", ... when that name is taken, so no earlier copy is ever overwritten. SQLite's side
// files ("-wal", "-shm", "-journal") go along under the new name, so that a fresh store at
// the old path does not pick them up. Returns the new path, or an empty path with `error`
// set when the file could not be moved.
std::filesystem::path MoveFileAside(const std::filesystem::path& file, std::time_t now, std::string& error);

}  // namespace engine
