/*
 * Keeps preferences in an in-memory table, with an optional database behind it. Getters and
 * setters touch the table alone; Open fills it from the file and Save commits its changes. One
 * process-wide state holds table, database and path, and a null database means memory only. Open
 * begins with Close, so values set before it do not carry over into the opened store.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/CorruptFile.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/PrefsTable.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

namespace engine {
namespace {

struct PrefsState {
    PrefsTable table;
    std::unique_ptr<PrefsDatabase> database;
    std::string path;
};

// Never destroyed, so that a Prefs call from another static destructor stays safe; the
// file is not saved at exit (see Prefs.h), and SQLite recovers its log on the next open.
PrefsState& State() {
    static PrefsState* state = new PrefsState;
    return *state;
}

bool CreateParentFolders(const std::filesystem::path& file) {
    // A bare file name such as "prefs.db" has no parent, so there is nothing to create.
    if (!file.has_parent_path()) return true;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!ec) return true;
    Log::Error("Prefs: cannot create folder {}: {}", file.parent_path().native(), ec.message());
    return false;
}

// Opens the store file. A file whose bytes are damaged is moved aside for a fresh store;
// one that is only unusable now (locked, say) is left alone and play goes on in memory,
// so a save that is fine is never set aside.
std::unique_ptr<PrefsDatabase> OpenOrReplace(const std::string& filePath) {
    const std::filesystem::path file(filePath);
    if (!CreateParentFolders(file)) return nullptr;
    std::error_code ec;
    // Must be read before PrefsDatabase::Open, which may create the file itself. Afterwards a
    // failed creation could not be told from an existing store that cannot be used.
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
    OpenProblem problem;
    if (auto database = PrefsDatabase::Open(filePath, problem)) return database;
    if (!existed) {
        Log::Error("Prefs: cannot create store {}: {}", filePath, problem.text);
        return nullptr;
    }
    if (!problem.damaged) {
        Log::Error("Prefs: cannot use store {} now ({}); it is left as it is", filePath, problem.text);
        return nullptr;
    }
    std::string moveError;
    const std::filesystem::path aside = MoveFileAside(file, std::time(nullptr), moveError);
    // No fresh store is started unless the whole move succeeded, side files included.
    if (aside.empty()) {
        Log::Error("Prefs: {} is not a usable store ({}) and cannot be moved aside: {}", filePath,
                   problem.text, moveError);
        return nullptr;
    }
    Log::Error("Prefs: {} is not a usable store ({}); moved it to {} and started a fresh store", filePath,
               problem.text, aside.native());
    auto fresh = PrefsDatabase::Open(filePath, problem);
    if (!fresh) Log::Error("Prefs: cannot create store {}: {}", filePath, problem.text);
    return fresh;
}

template <class T>
const T* FindAs(const std::string& key) {
    const PrefValue* value = State().table.Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

bool Prefs::Open(const std::string& filePath) {
    Close();
    PrefsState& s = State();
    s.database = OpenOrReplace(filePath);
    if (!s.database) {
        Log::Error("Prefs: keeping values in memory only; they will not persist");
        return false;
    }
    // Close has emptied the table, so it now holds just what the file gave.
    s.database->LoadInto(s.table);
    s.path = filePath;
    return true;
}

void Prefs::Close() {
    PrefsState& s = State();
    // Save needs the database and the table's changes, so it must come before both are dropped.
    Save();
    s.database.reset();
    s.table.Clear();
    s.path.clear();
}

bool Prefs::IsOpen() {
    return State().database != nullptr;
}

const std::string& Prefs::path() {
    return State().path;
}

bool Prefs::HasKey(const std::string& key) {
    return State().table.Find(key) != nullptr;
}

int32_t Prefs::GetInt(const std::string& key, int32_t fallback) {
    const int32_t* value = FindAs<int32_t>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : fallback;
}

void Prefs::SetInt(const std::string& key, int32_t value) {
    // The static type of the value picks the PrefValue alternative, and its index becomes the type
    // code in the file: 0 here, 1 for SetFloat and 2 for SetString.
    State().table.Set(key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
    State().table.Set(key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    State().table.Set(key, value);
}

void Prefs::DeleteKey(const std::string& key) {
    State().table.Erase(key);
}

// The file keeps its rows until the next Save, where Commit clears the whole table before writing
// other changes.
void Prefs::DeleteAll() {
    State().table.EraseAll();
}

bool Prefs::Save() {
    PrefsState& s = State();
    if (!s.table.HasChanges()) return true;
    std::string error;
    // Without a database the commit is skipped and the changes count as saved, so Save succeeds in
    // memory-only mode. After a failed commit MarkSaved is not reached, which leaves the changes
    // pending for a retry.
    if (s.database && !s.database->Commit(s.table, error)) {
        Log::Error("Prefs: saving {} failed: {}", s.path, error);
        return false;
    }
    s.table.MarkSaved();
    return true;
}

}  // namespace engine
