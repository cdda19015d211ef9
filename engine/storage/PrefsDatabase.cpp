#include "engine/storage/PrefsDatabase.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <optional>

namespace engine {
namespace {

// Must match the number written in kCreateSchema. A file with another version is reported as
// damaged, which makes Prefs move it aside, so raising this alone would set existing stores aside.
constexpr int64_t kSchemaVersion = 1;
// How long SQLite keeps retrying a locked file before a call fails as busy.
constexpr int kBusyTimeoutMs = 250;

// One transaction, so a failure midway cannot leave meta without prefs. The value columns have no
// declared type, so SQLite keeps integers, floats and text as they were bound; DecodeValue checks
// that storage type.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value);"
    "INSERT INTO meta(key, value) VALUES('schema_version', 1);"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
    "COMMIT;";

std::string ErrorOf(sqlite3* db) {
    return sqlite3_errmsg(db);
}

// The first finding of a failed quick check; the report opens with a "*** in database
// main ***" header line and can list hundreds of damaged pages.
std::string FirstFinding(std::string report) {
    // Without a newline, find gives npos and npos + 1 wraps to 0, so nothing is erased. A header
    // line followed by "A" and "B" on their own lines gives "A".
    if (report.starts_with("*** ")) report.erase(0, report.find('\n') + 1);
    return report.substr(0, report.find('\n'));
}

// Whether SQLite's last failure on `db` lies in the file's bytes, rather than in a lock
// held by another process, a permission or the disk.
bool ContentAtFault(sqlite3* db) {
    const int rc = sqlite3_errcode(db);
    // Extended result codes are not switched on, so errcode gives primary codes and these three
    // comparisons also cover their extended variants.
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FORMAT;
}

OpenProblem FailureOf(sqlite3* db) {
    if (ContentAtFault(db)) return {ErrorOf(db), OpenProblem::Kind::Damaged};
    if (sqlite3_errcode(db) == SQLITE_READONLY) return {ErrorOf(db), OpenProblem::Kind::ReadOnly};
    return {ErrorOf(db), OpenProblem::Kind::Unusable};
}

// Nothing when the file passes SQLite's quick check, else what is wrong with it.
std::optional<OpenProblem> QuickCheckProblem(sqlite3* db) {
    SqliteStatement check(db, "PRAGMA quick_check");
    if (!check.valid()) return FailureOf(db);
    int rc = check.Step();
    if (rc != SQLITE_ROW) return FailureOf(db);
    std::string result = check.ColumnText(0);
    if (result == "ok") return std::nullopt;
    return OpenProblem{"quick check failed: " + FirstFinding(result), OpenProblem::Kind::Damaged};
}

std::optional<int64_t> TableCount(sqlite3* db) {
    SqliteStatement count(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    // A failed count must stay distinct from 0, which would send SchemaProblem on to create
    // tables.
    if (!count.valid() || count.Step() != SQLITE_ROW) return std::nullopt;
    return count.ColumnInt(0);
}

// The stored schema version; nothing when there is none or it is not a whole number.
std::optional<int64_t> SchemaVersion(sqlite3* db) {
    SqliteStatement version(db, "SELECT value FROM meta WHERE key = 'schema_version'");
    if (!version.valid() || version.Step() != SQLITE_ROW) return std::nullopt;
    if (version.ColumnType(0) != SQLITE_INTEGER) return std::nullopt;
    return version.ColumnInt(0);
}

// Nothing when the file holds our tables, else the problem. An empty file gets them in
// ReadWrite mode and reads as an empty store in ReadOnly mode (`empty`).
std::optional<OpenProblem> SchemaProblem(sqlite3* db, PrefsDatabase::Mode mode, bool& empty) {
    std::optional<int64_t> tables = TableCount(db);
    if (!tables) return FailureOf(db);
    empty = *tables == 0;
    if (empty) {
        if (mode == PrefsDatabase::Mode::ReadOnly) return std::nullopt;
        if (sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
        OpenProblem problem = FailureOf(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return problem;
    }
    const std::optional<int64_t> version = SchemaVersion(db);
    // Checked before the tables: a later version may have changed them.
    if (version && *version > kSchemaVersion) {
        return OpenProblem{fmt::format("store version {}; this version of the game reads version {}",
                                       *version, kSchemaVersion),
                           OpenProblem::Kind::Newer};
    }
    if (version == kSchemaVersion &&
        SqliteStatement(db, "SELECT key, type, value FROM prefs LIMIT 0").valid())
        return std::nullopt;
    return OpenProblem{"unknown tables or schema version", OpenProblem::Kind::Damaged};
}

// Write-ahead logging makes each commit one append to the log, so a killed process never
// leaves half a save behind; full sync also keeps it through a power loss.
bool UseWriteAheadLog(sqlite3* db, std::string& error) {
    SqliteStatement mode(db, "PRAGMA journal_mode = WAL");
    if (!mode.valid() || mode.Step() != SQLITE_ROW) {
        error = ErrorOf(db);
        return false;
    }
    // SQLite does not fail when it cannot switch modes; it returns the mode still in force, such
    // as "delete".
    if (mode.ColumnText(0) != "wal") {
        error = "cannot use write-ahead logging (journal mode stays " + mode.ColumnText(0) + ")";
        return false;
    }
    // Unlike the WAL mode, which is stored in the file, this setting belongs to the connection and
    // is needed on each open.
    if (sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = ErrorOf(db);
    return false;
}

// Expects the column order key, type, value. The stored type must agree with the type code, and an
// unknown code falls out of the switch to the final nullopt.
std::optional<PrefValue> DecodeValue(const SqliteStatement& row) {
    const int stored = row.ColumnType(2);
    switch (static_cast<PrefType>(row.ColumnInt(1))) {
        case PrefType::Int: {
            if (stored != SQLITE_INTEGER) return std::nullopt;
            int64_t v = row.ColumnInt(2);
            // Refuses instead of wrapping: 3000000000 is above 2147483647, so the row is skipped.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                return std::nullopt;
            }
            return PrefValue(static_cast<int32_t>(v));
        }
        case PrefType::Float:
            // SQLite keeps a NaN as NULL.
            if (stored == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
            if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) return std::nullopt;
            return PrefValue(static_cast<float>(row.ColumnDouble(2)));
        case PrefType::String:
            if (stored != SQLITE_TEXT) return std::nullopt;
            return PrefValue(row.ColumnText(2));
    }
    return std::nullopt;
}

// Parameters 2 and 3 are type and value in the upsert; the caller binds the key as 1. Widening
// int32_t to int64_t and float to double loses nothing, so the casts in DecodeValue give back the
// same number.
bool BindValue(SqliteStatement& stmt, const PrefValue& value) {
    if (!stmt.Bind(2, static_cast<int64_t>(value.index()))) return false;
    if (const auto* i = std::get_if<int32_t>(&value)) return stmt.Bind(3, static_cast<int64_t>(*i));
    if (const auto* f = std::get_if<float>(&value)) return stmt.Bind(3, static_cast<double>(*f));
    return stmt.Bind(3, std::string_view(std::get<std::string>(value)));
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, Mode mode, OpenProblem& problem) {
    problem = {};
    sqlite3* db = nullptr;
    const int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        problem = db ? FailureOf(db) : OpenProblem{"out of memory", OpenProblem::Kind::Unusable};
        sqlite3_close(db);
        return nullptr;
    }
    // Another process of the game may be between the steps of a save.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::unique_ptr<PrefsDatabase> store(new PrefsDatabase(db, path));
    // SQLite opens a write-protected file for reading only, without a word; saves would
    // then fail one by one.
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(db, "main") == 1) {
        problem = {"the file is read-only", OpenProblem::Kind::ReadOnly};
        return nullptr;
    }
    // Check before any write: a file that is rejected must keep its bytes.
    std::optional<OpenProblem> found = QuickCheckProblem(db);
    if (!found) found = SchemaProblem(db, mode, store->empty_);
    if (found) {
        problem = *found;
        return nullptr;
    }
    if (mode == Mode::ReadWrite && !store->Prepare(problem.text)) {
        // The text says which step failed; SQLite's last error says what is at fault.
        problem.kind = FailureOf(db).kind;
        return nullptr;
    }
    return store;
}

PrefsDatabase::PrefsDatabase(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PrefsDatabase::~PrefsDatabase() {
    // sqlite3_close refuses while prepared statements remain, and the members would otherwise
    // outlive this body. Both are therefore released first.
    upsert_ = SqliteStatement();
    erase_ = SqliteStatement();
    sqlite3_close(db_);
}

bool PrefsDatabase::Prepare(std::string& error) {
    if (!UseWriteAheadLog(db_, error)) return false;
    upsert_ = SqliteStatement(db_,
                              "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    erase_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
    if (upsert_.valid() && erase_.valid()) return true;
    error = ErrorOf(db_);
    return false;
}

void PrefsDatabase::LoadInto(PrefsTable& table) {
    if (empty_) return;
    SqliteStatement rows(db_, "SELECT key, type, value FROM prefs");
    if (!rows.valid()) {
        Log::Error("Prefs: cannot read {}: {}", path_, ErrorOf(db_));
        return;
    }
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        std::string key = rows.ColumnText(0);
        std::optional<PrefValue> value = DecodeValue(rows);
        if (!value) {
            Log::Warning("Prefs: {} holds key \"{}\" with a value that does not fit its type; skipped", path_,
                         key);
            continue;
        }
        table.Load(std::move(key), std::move(*value));
    }
    if (rc != SQLITE_DONE) Log::Error("Prefs: reading {} stopped early: {}", path_, ErrorOf(db_));
}

bool PrefsDatabase::Commit(const PrefsTable& table, std::string& error) {
    // IMMEDIATE takes the write lock at once, so a competing writer makes the save fail here,
    // after the busy timeout, before anything is written.
    if (!Run("BEGIN IMMEDIATE", error)) return false;
    if (WriteChanges(table, error) && Run("COMMIT", error)) return true;
    std::string ignored;
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The
    // separate string keeps the first error for the caller.
    Run("ROLLBACK", ignored);
    return false;
}

bool PrefsDatabase::WriteChanges(const PrefsTable& table, std::string& error) {
    // Has to run before the single changes: after an erase-all followed by setting "a", the rows
    // go first and "a" is then inserted. The other order would delete it again.
    if (table.erasedAll() && !Run("DELETE FROM prefs", error)) return false;
    bool ok = true;
    table.ForEachChange([&](const std::string& key, const PrefValue* value) {
        // The callback cannot stop the iteration, so after the first failure the remaining changes
        // pass through untouched and the first error is kept.
        if (!ok) return;
        SqliteStatement& stmt = value ? upsert_ : erase_;
        ok = stmt.Bind(1, std::string_view(key)) && (!value || BindValue(stmt, *value)) &&
             stmt.Step() == SQLITE_DONE;
        if (!ok) error = ErrorOf(db_);
        // Runs after failures too, so that the shared statement can be bound again for the next
        // change or a later save.
        stmt.Reset();
    });
    return ok;
}

bool PrefsDatabase::Run(const char* sql, std::string& error) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = ErrorOf(db_);
    return false;
}

}  // namespace engine
