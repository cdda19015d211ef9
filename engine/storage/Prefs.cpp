#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/BrowserStorage.h"
#include "engine/storage/CorruptFile.h"
#include "engine/storage/FileLock.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/PrefsTable.h"

#include <fmt/format.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

struct PrefsState {
    PrefsTable table;
    std::unique_ptr<PrefsDatabase> database;
    // Held while `database` is open, so that one copy of the game alone writes the store.
    FileLock lock;
    std::string path;
    std::string savingOff;
    // Keys whose value was read as another type, each reported once.
    std::unordered_set<std::string> mismatchReported;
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

std::filesystem::path LockFileOf(const std::filesystem::path& file) {
    return std::filesystem::path(file.native() + ".lock");
}

std::string FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path().native() : std::string(".");
}

// Where an open ends when saves cannot reach the file: what to tell the player, and
// whether the file may still be read (it may not when a newer build wrote it).
struct SavingOff {
    std::string reason;
    bool readable = true;
};

// Reads the store file without writing anything to it, so that play goes on in memory
// from the saved values.
void ReadWithoutSaving(const std::string& filePath, PrefsTable& table) {
    OpenProblem problem;
    auto reader = PrefsDatabase::Open(filePath, PrefsDatabase::Mode::ReadOnly, problem);
    if (!reader) {
        Log::Error("Prefs: cannot read {} either ({}); play starts without the saved values", filePath,
                   problem.text);
        return;
    }
    reader->LoadInto(table);
}

// Opens the store file for saving. A file whose bytes are damaged is moved aside for a
// fresh store. One that is only unusable now or for writing (locked, read-only) is left
// alone, and so is one of a newer build: saving is then off, with the reason in
// `off`, so a save that is fine is never set aside or overwritten.
std::unique_ptr<PrefsDatabase> OpenOrReplace(const std::string& filePath, SavingOff& off) {
    const std::filesystem::path file(filePath);
    std::error_code ec;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
    OpenProblem problem;
    if (auto database = PrefsDatabase::Open(filePath, PrefsDatabase::Mode::ReadWrite, problem))
        return database;
    if (!existed) {
        Log::Error("Prefs: cannot create store {}: {}", filePath, problem.text);
        off = {"no save file can be made", false};
        return nullptr;
    }
    switch (problem.kind) {
        case OpenProblem::Kind::Unusable:
        case OpenProblem::Kind::ReadOnly:
            Log::Error("Prefs: cannot save to {} ({}); it is left as it is", filePath, problem.text);
            off.reason = problem.kind == OpenProblem::Kind::ReadOnly ? "the save file is read-only"
                                                                     : "the save file cannot be written now";
            return nullptr;
        case OpenProblem::Kind::Newer:
            Log::Error("Prefs: {} belongs to a newer version of the game ({}); it is left as it is", filePath,
                       problem.text);
            off = {"the save is from a newer version of the game", false};
            return nullptr;
        case OpenProblem::Kind::Damaged:
            break;
    }
    std::string moveError;
    const std::filesystem::path aside = MoveFileAside(file, std::time(nullptr), moveError);
    if (aside.empty()) {
        Log::Error("Prefs: {} is not a usable store ({}) and cannot be moved aside: {}", filePath,
                   problem.text, moveError);
        off = {"the save file is damaged", false};
        return nullptr;
    }
    Log::Error("Prefs: {} is not a usable store ({}); moved it to {} and started a fresh store", filePath,
               problem.text, aside.native());
    auto fresh = PrefsDatabase::Open(filePath, PrefsDatabase::Mode::ReadWrite, problem);
    if (!fresh) {
        Log::Error("Prefs: cannot create store {}: {}", filePath, problem.text);
        off = {"no save file can be made", false};
    }
    return fresh;
}

// Opens the store for saving when this process is the only copy of the game on the save
// folder; a second copy reads the saved values and saves nothing.
std::unique_ptr<PrefsDatabase> OpenOwned(const std::string& filePath, FileLock& lock, SavingOff& off) {
    const std::filesystem::path file(filePath);
    if (!CreateParentFolders(file)) {
        off = {"no save file can be made", false};
        return nullptr;
    }
    std::string detail;
    const FileLock::Outcome locked = lock.TryTake(LockFileOf(file), detail);
    if (locked == FileLock::Outcome::HeldElsewhere) {
        Log::Error("Prefs: another copy of the game{} is using the save folder {}; this copy saves nothing",
                   detail.empty() ? "" : " (process " + detail + ")", FolderOf(file));
        off.reason = "another copy of the game is running";
        return nullptr;
    }
    auto database = OpenOrReplace(filePath, off);
    if (!database) {
        lock.Release();
        return nullptr;
    }
    // Said only when it matters: the store will be written.
    if (locked == FileLock::Outcome::Failed) {
        Log::Warning(
            "Prefs: cannot lock {} ({}); a second copy of the game on this save folder would go unnoticed",
            LockFileOf(file).native(), detail);
    }
    return database;
}

const char* TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "an integer";
        case PrefType::Float:
            return "a float";
        case PrefType::String:
            return "a string";
    }
    return "a value";
}

std::string Describe(const PrefValue& value) {
    constexpr size_t kShown = 40;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (text->size() <= kShown) return fmt::format("\"{}\"", *text);
        return fmt::format("\"{}...\"", text->substr(0, kShown));
    }
    return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}

// A reader asking for one type finds another under `key`: it gets its fallback, and the
// stored value is as good as absent to it. Said once per value, as readers may ask every
// frame.
void ReportMismatch(const std::string& key, const PrefValue& stored, const PrefValue& fallback) {
    PrefsState& s = State();
    if (!s.mismatchReported.insert(key).second) return;
    Log::Warning("Prefs: key \"{}\" holds {} {}, not {}; it is skipped and the reader's fallback {} is used",
                 key, TypeName(TypeOf(stored)), Describe(stored), TypeName(TypeOf(fallback)),
                 Describe(fallback));
}

template <class T>
const T& Get(const std::string& key, const T& fallback) {
    const PrefValue* value = State().table.Find(key);
    if (!value) return fallback;
    if (const T* typed = std::get_if<T>(value)) return *typed;
    ReportMismatch(key, *value, PrefValue(fallback));
    return fallback;
}

template <class T>
void Set(const std::string& key, T value) {
    PrefsState& s = State();
    if (!s.mismatchReported.empty()) s.mismatchReported.erase(key);
    s.table.Set(key, std::move(value));
}

}  // namespace

bool Prefs::Open(const std::string& filePath) {
    Close();
    PrefsState& s = State();
    SavingOff off;
    // A browser that keeps nothing for the page: a file would vanish with the tab.
    const std::string refusal = BrowserStorage::Refusal();
    if (refusal.empty())
        s.database = OpenOwned(filePath, s.lock, off);
    else
        off = {refusal, false};
    if (!s.database) {
        if (off.readable) ReadWithoutSaving(filePath, s.table);
        s.savingOff = off.reason;
        Log::Error("Prefs: saving is off ({}); play goes on, and what changes is lost when the game quits",
                   s.savingOff);
        return false;
    }
    s.database->LoadInto(s.table);
    s.path = filePath;
    return true;
}

void Prefs::Close() {
    PrefsState& s = State();
    Save();
    s.database.reset();
    // Only once the file is closed may another copy of the game take it over.
    s.lock.Release();
    s.table.Clear();
    s.path.clear();
    s.savingOff.clear();
    s.mismatchReported.clear();
}

bool Prefs::IsOpen() {
    return State().database != nullptr;
}

const std::string& Prefs::path() {
    return State().path;
}

const std::string& Prefs::savingOffReason() {
    return State().savingOff;
}

bool Prefs::HasKey(const std::string& key) {
    return State().table.Find(key) != nullptr;
}

int32_t Prefs::GetInt(const std::string& key, int32_t fallback) {
    return Get(key, fallback);
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void Prefs::SetInt(const std::string& key, int32_t value) {
    Set(key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

std::vector<std::pair<std::string, PrefValue>> Prefs::Entries() {
    return State().table.Sorted();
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
    if (s.database && !s.database->Commit(s.table, error)) {
        Log::Error("Prefs: saving {} failed: {}", s.path, error);
        return false;
    }
    s.table.MarkSaved();
    if (s.database) BrowserStorage::Flush();
    return true;
}

}  // namespace engine
