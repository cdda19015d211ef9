#pragma once
// The store's SQLite file: checks and opens it (WAL journal, full sync, so a committed
// save survives a killed process), reads every value at open, and writes the changes of
// a save in one transaction.
//
// Schema (version 1; a file of a higher version is a newer build's and is left alone):
//   meta(key TEXT PRIMARY KEY, value)  -- holds 'schema_version' = 1
//   prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)  -- type: PrefType code

#include "engine/storage/PrefsTable.h"
#include "engine/storage/SqliteStatement.h"

#include <memory>
#include <string>

struct sqlite3;

namespace engine {

// Why a store file could not be opened.
// - Unusable: the file may be fine and is only unusable now (locked by another process,
//   no permission, a full disk); reading it may still work.
// - ReadOnly: the file or its folder is write-protected; it can be read.
// - Damaged: the file's own bytes are at fault (not an SQLite database, failing its quick
//   check, tables of another kind), so no later try can use it.
// - Newer: a later version of the game wrote it (a higher schema version); this build
//   must neither read nor change it.
struct OpenProblem {
    enum class Kind { Unusable, ReadOnly, Damaged, Newer };
    std::string text;
    Kind kind = Kind::Unusable;
};

class PrefsDatabase {
public:
    enum class Mode {
        ReadWrite,  // creates the file and its tables when absent or empty
        ReadOnly,   // only reads: an absent or empty file is an empty store
    };

    // Opens the store at `path`. Null with `problem` set when it cannot (in ReadWrite
    // mode also when the file can only be read); the file is then left exactly as it was.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, Mode mode, OpenProblem& problem);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Puts every stored value into `table`; a row whose value does not fit its type is
    // skipped with a warning.
    void LoadInto(PrefsTable& table);
    // Writes the table's changes in one transaction (ReadWrite mode only). False with
    // `error` set, and the file unchanged, when that fails.
    bool Commit(const PrefsTable& table, std::string& error);

private:
    PrefsDatabase(sqlite3* db, std::string path);
    bool Prepare(std::string& error);
    bool WriteChanges(const PrefsTable& table, std::string& error);
    bool Run(const char* sql, std::string& error);

    sqlite3* db_;
    std::string path_;
    bool empty_ = false;  // a file without tables, opened for reading
    SqliteStatement upsert_;
    SqliteStatement erase_;
};

}  // namespace engine
