#pragma once
// The store's SQLite file: checks and opens it (WAL journal, full sync, so a committed
// save survives a killed process), reads every value at open, and writes the changes of
// a save in one transaction.
//
// Schema (version 1):
//   meta(key TEXT PRIMARY KEY, value)  -- holds 'schema_version' = 1
//   prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)  -- type: PrefType code

#include "engine/storage/PrefsTable.h"
#include "engine/storage/SqliteStatement.h"

#include <memory>
#include <string>

struct sqlite3;

namespace engine {

// Why a store file could not be opened. `damaged`: the file's own bytes are at fault (not
// an SQLite database, failing its quick check, tables of another kind), so no later try
// can use it; otherwise the file may be fine and only unusable now (locked by another
// process, no permission, a full or read-only disk).
struct OpenProblem {
    std::string text;
    bool damaged = false;
};

class PrefsDatabase {
public:
    // Opens the store at `path`, creating it (and its tables) when the file is absent or
    // empty. Null with `problem` set when it cannot; the file is then left exactly as it
    // was.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, OpenProblem& problem);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Puts every stored value into `table`; a row whose value does not fit its type is
    // skipped with a warning.
    void LoadInto(PrefsTable& table);
    // Writes the table's changes in one transaction. False with `error` set, and the file
    // unchanged, when that fails.
    bool Commit(const PrefsTable& table, std::string& error);

private:
    PrefsDatabase(sqlite3* db, std::string path);
    bool Prepare(std::string& error);
    bool WriteChanges(const PrefsTable& table, std::string& error);
    bool Run(const char* sql, std::string& error);

    sqlite3* db_;
    std::string path_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
};

}  // namespace engine
