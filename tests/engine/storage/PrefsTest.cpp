// The persistent key-value store: values across restarts, typed reads, crash safety of
// saves, and what happens to a store file that cannot be used.

#include "engine/core/Log.h"
#include "engine/storage/CorruptFile.h"
#include "engine/storage/PrefValue.h"
#include "engine/storage/Prefs.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A file that cannot be opened gives an empty string rather than an error, so a missing file and
// an empty one look alike to callers.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The temporary stream is destroyed at the end of the statement, which
// flushes and closes the file before the caller goes on. Folders are not created, so the parent
// must exist.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Picks the setter from the type the variant holds, so a table of mixed values can be stored in
// one loop. Anything but an integer or a float must be a string, or std::get throws.
void Write(const std::string& key, const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return Prefs::SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) return Prefs::SetFloat(key, *f);
    Prefs::SetString(key, std::get<std::string>(value));
}

// Reads `key` as `type` with fallbacks that no test stores.
PrefValue Read(const std::string& key, PrefType type) {
    switch (type) {
        case PrefType::Int:
            return Prefs::GetInt(key, -77);
        case PrefType::Float:
            return Prefs::GetFloat(key, -77.5f);
        case PrefType::String:
            return Prefs::GetString(key, "fallback");
    }
    return {};
}

// Floats compare by bits, so that NaN and -0.0 count only when kept exactly.
bool Same(const PrefValue& a, const PrefValue& b) {
    const auto* fa = std::get_if<float>(&a);
    const auto* fb = std::get_if<float>(&b);
    // With ==, NaN would differ from itself and -0.0f would equal 0.0f. As bits, -0.0f is
    // 0x80000000 and 0.0f is 0, so a lost sign shows.
    if (fa && fb) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);
    // Variants holding different types are unequal, so the integer 1 and the float 1.0f do not
    // count as the same.
    return a == b;
}

std::string Describe(const PrefValue& value) {
    std::ostringstream out;
    std::visit([&](const auto& v) { out << v; }, value);
    return out.str();
}

// Starts `body` in a child process that then waits to be killed; returns the child once
// `body` is done, or -1 when the child ended before.
pid_t StartAndWait(const std::function<void()>& body) {
    // The pipe carries one byte from child to parent, the sign that `body` has returned.
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(ready[0]);
        body();
        const char done = 1;
        if (write(ready[1], &done, 1) != 1) _exit(1);
        // The child must never return from here, or it would go on running the test alongside the
        // parent. pause() comes back after a handled signal, hence the loop.
        for (;;) pause();
    }
    // The parent has to drop its own write end first. Otherwise the pipe would still have a writer
    // after the child's death, and the read below would block for good instead of reporting the
    // end of the data.
    close(ready[1]);
    char done = 0;
    const bool reported = read(ready[0], &done, 1) == 1;
    close(ready[0]);
    if (reported) return child;
    // Collects the child that ended early, so that it does not remain as a zombie.
    waitpid(child, nullptr, 0);
    return -1;
}

// SIGKILL cannot be caught, so no destructor or exit handler gets to save or close anything.
// Waiting for the child means that its file locks are gone when this returns, and the status check
// proves that it was the signal that ended it, not an exit of its own.
void Kill(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Runs `body` in a child process and kills the child with SIGKILL as soon as `body` is done.
void RunThenKill(const std::function<void()>& body) {
    const pid_t child = StartAndWait(body);
    // ASSERT_* returns from this helper only. The calling test goes on, with the failure recorded.
    ASSERT_GE(child, 0) << "the child ended before it was done";
    Kill(child);
}

constexpr uid_t kNobody = 65534;

// Runs `body` in a child process and fails the test when it failed there. `unprivileged`:
// as a user without special rights, so that file modes bind (root writes to a read-only
// file regardless); `dir` is then handed to that user.
void RunInChild(bool unprivileged, const fs::path& dir, const std::function<void()>& body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only root needs to step down, since file modes already bind any other user.
        if (unprivileged && geteuid() == 0) {
            bool handed = chown(dir.c_str(), kNobody, kNobody) == 0;
            // The iterator does not yield `dir` itself, which is why the folder gets its own chown
            // above.
            for (const auto& entry : fs::recursive_directory_iterator(dir))
                handed = handed && chown(entry.path().c_str(), kNobody, kNobody) == 0;
            // The group must change before the user: once the process has given up user 0, it may
            // no longer set its group. Exit code 2 keeps a failed set-up apart from failed checks,
            // which give 1.
            if (!handed || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        }
        body();
        // _exit does not flush stdio, so without this the messages of failed checks could be lost.
        std::fflush(stdout);
        // Leaving by _exit keeps the child out of the rest of the test, including the TearDown
        // that would delete the folder the parent still uses. The exit code is the only way the
        // result gets back, because failures recorded here stay in the child's memory.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // False when a signal ended the child, as in a crash. There is no exit code to look at then.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "cannot run as an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (see above)";
}

// Works on the file through SQLite directly, past Prefs, so tests can put in content that Prefs
// itself would not write. sqlite3_open creates a missing file but not a missing folder, and `sql`
// may hold several statements.
void ExecSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives each test a new temporary folder and a closed store. Prefs is used through static calls
// and its state outlives a test, so it is closed both before and after. The "saves" folder in
// `file_` is deliberately not made here: Open has to create it, and tests that write the file
// themselves must make the folder first.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Close();
        std::string pattern = ::testing::TempDir() + "prefs-XXXXXX";
        // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "saves" / "prefs.db";
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(dir_);
    }
    // Stands in for a restart of the game within one process: Close drops what is in memory, so
    // later reads can only come from the file.
    void Restart() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(file_.string()));
    }
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
            // A log file moved along with the store would match this prefix too, so a count of one
            // also says that nothing else was set aside.
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(PrefsTest, ValuesOfEveryTypeSurviveARestartWithoutAnExplicitSave) {
    // Covers the ends of the integer range and the floats that plain comparison or text conversion
    // tends to lose. The s suffix matters for "a\0b": it keeps all three characters, where a plain
    // literal would stop at the zero byte.
    const std::vector<std::pair<std::string, PrefValue>> values = {
        {"Coins", 1250},
        {"lowest", std::numeric_limits<int32_t>::min()},
        {"highest", std::numeric_limits<int32_t>::max()},
        {"Volume", 0.1f},
        {"negativeZero", -0.0f},
        {"huge", std::numeric_limits<float>::infinity()},
        {"notANumber", std::numeric_limits<float>::quiet_NaN()},
        {"SelectedPlayer", "Player2"s},
        {"empty", ""s},
        {"unicode", "Пилот 🚀 «ок»"s},
        {"zeroByte", "a\0b"s},
    };
    ASSERT_TRUE(Prefs::Open(file_.string()));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::path(), file_.string());
    for (const auto& [key, value] : values) Write(key, value);

    Restart();  // Close saves.

    for (const auto& [key, value] : values) {
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        PrefValue read = Read(key, TypeOf(value));
        EXPECT_TRUE(Same(read, value)) << key << ": " << Describe(read) << " vs " << Describe(value);
    }
}

TEST_F(PrefsTest, KeysAreExactTextIncludingQuotesAndUnicode) {
    // Neighbouring keys differ in one respect only, such as case. "a\0b" is stored as 10 and "a"
    // as 11, so if keys were cut at the zero byte, the second would overwrite the first and the
    // check for 10 would fail.
    const std::vector<std::string> keys = {
        "highScore3", "HighScore3",  "highscore3", "it's",  "say \"hi\"", "'); DROP TABLE prefs; --",
        "Ключ",       "ship ✈ 飞船", "",           "a\0b"s, "a",
    };
    ASSERT_TRUE(Prefs::Open(file_.string()));
    // Values start at 1 because 0 is what GetInt gives for an absent key, and a lost first key
    // would then go unnoticed.
    for (size_t i = 0; i < keys.size(); ++i) Prefs::SetInt(keys[i], static_cast<int32_t>(i) + 1);

    Restart();

    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(Prefs::GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
    EXPECT_FALSE(Prefs::HasKey("highScore3 "));
    EXPECT_FALSE(Prefs::HasKey("Ключи"));
}

TEST_F(PrefsTest, AbsentKeysGiveTheFallbacks) {
    ASSERT_TRUE(Prefs::Open(file_.string()));
    Prefs::SetInt("Coins", 5);
    EXPECT_FALSE(Prefs::HasKey("Diamonds"));
    EXPECT_EQ(Prefs::GetInt("Diamonds"), 0);
    EXPECT_EQ(Prefs::GetInt("Diamonds", 3), 3);
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.0f);
    EXPECT_EQ(Prefs::GetFloat("Music", 1.0f), 1.0f);
    EXPECT_EQ(Prefs::GetString("ControlType"), "");
    EXPECT_EQ(Prefs::GetString("ControlType", "Drag"), "Drag");
}

TEST_F(PrefsTest, ReadingAsAnotherTypeGivesTheFallbackAndTheKeyStays) {
    const std::vector<PrefValue> stored = {7, 0.5f, "7"s};
    const std::vector<PrefType> types = {PrefType::Int, PrefType::Float, PrefType::String};
    // Indexed by the numeric value of PrefType, so the order has to be Int, Float, String and the
    // values have to match the fallbacks in Read.
    const std::vector<PrefValue> fallbacks = {-77, -77.5f, "fallback"s};
    ASSERT_TRUE(Prefs::Open(file_.string()));
    // Each round overwrites the same key, so the value also changes type from one round to the
    // next.
    for (const PrefValue& value : stored) {
        Write("key", value);
        for (PrefType type : types) {
            if (type == TypeOf(value)) continue;
            EXPECT_EQ(Read("key", type), fallbacks[static_cast<int>(type)]) << Describe(value);
            EXPECT_TRUE(Prefs::HasKey("key"));
        }
    }
}

TEST_F(PrefsTest, EveryStoredValueOfTheWrongTypeIsReportedOnce) {
    struct Case {
        const char* key;
        int typeCode;
        const char* value;  // as SQL
        PrefType readAs;
    };
    // In `typeCode`, 0 marks an integer, 1 a float and 2 a string. 4294967296 is 2^32; cut to 32
    // bits it would read as 0, which differs from the expected fallback of -77.
    const Case cases[] = {
        {"Coins", 2, "'abc'", PrefType::Int},               // a string where an integer is read
        {"Volume", 0, "1", PrefType::Float},                // an integer where a float is read
        {"ControlType", 1, "0.5", PrefType::String},        // a float where a string is read
        {"Diamonds", 0, "'xyz'", PrefType::Int},            // text under the integer code
        {"EnergyBooster", 0, "4294967296", PrefType::Int},  // beyond 32 bits
        {"Music", 1, "'loud'", PrefType::Float},
    };
    // Opening and closing once creates the prefs table that the inserts below need.
    ASSERT_TRUE(Prefs::Open(file_.string()));
    Prefs::Close();
    for (const Case& c : cases) {
        ExecSql(file_,
                fmt::format("INSERT INTO prefs VALUES('{}', {}, {})", c.key, c.typeCode, c.value).c_str());
    }
    LogCapture log;

    ASSERT_TRUE(Prefs::Open(file_.string()));
    for (int round = 0; round < 3; ++round) {
        // Reading an absent key the same way yields the fallback for that type, so no expected
        // values need listing. Three rounds give a repeated warning the chance to appear.
        for (const Case& c : cases) EXPECT_EQ(Read(c.key, c.readAs), Read("absent", c.readAs)) << c.key;
    }

    for (const Case& c : cases) {
        const std::string quoted = fmt::format("\"{}\"", c.key);
        const auto told = std::count_if(log.lines().begin(), log.lines().end(), [&](const LogLine& line) {
            return line.level == LogLevel::Warning && line.text.find(quoted) != std::string::npos;
        });
        EXPECT_EQ(told, 1) << c.key;
    }
    EXPECT_TRUE(log.Contains("\"Coins\" holds a string \"abc\", not an integer", LogLevel::Warning));
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheValue) {
    ASSERT_TRUE(Prefs::Open(file_.string()));
    Prefs::SetInt("ControlType", 1);
    // Puts the integer in the file first, so that the string has to replace a stored value and not
    // just a pending one.
    Prefs::Save();
    Prefs::SetString("ControlType", "Tap");

    Restart();

    EXPECT_EQ(Prefs::GetInt("ControlType", -1), -1);
    EXPECT_EQ(Prefs::GetString("ControlType"), "Tap");
}

TEST_F(PrefsTest, BeforeOpenTheStoreIsInMemoryAndNothingPersists) {
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::path(), "");
    Prefs::SetInt("Coins", 40);
    EXPECT_EQ(Prefs::GetInt("Coins"), 40);
    // With no file open, Save has nothing to write and still counts as a success, so callers need
    // no special case.
    EXPECT_TRUE(Prefs::Save());

    ASSERT_TRUE(Prefs::Open(file_.string()));
    // Open starts from what the file holds. Values set before it are dropped, not merged in.
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    Prefs::SetInt("Diamonds", 2);
    Prefs::Close();

    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::HasKey("Diamonds"));
}

TEST_F(PrefsTest, DeletedKeysStayDeletedAfterARestart) {
    ASSERT_TRUE(Prefs::Open(file_.string()));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    // Both keys must be in the file before the delete, or the restart would not show whether a
    // stored key is removed.
    Prefs::Save();
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));

    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    Prefs::DeleteAll();
    // Set after DeleteAll with no save between them, so the order of the two must survive: "b"
    // goes and "c" stays.
    Prefs::SetString("c", "kept");
    Restart();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetString("c"), "kept");
}

TEST_F(PrefsTest, AKilledProcessKeepsWhatItSavedAndNothingElse) {
    RunThenKill([&] {
        Prefs::Open(file_.string());
        Prefs::SetInt("Coins", 100);
        Prefs::SetString("SelectedPlayer", "Player1");
        Prefs::Save();
        // Neither this nor the next change is saved before the kill, so the parent must find 100
        // rather than 999, and no "soundVolume".
        Prefs::SetInt("Coins", 999);
        Prefs::SetFloat("soundVolume", 0.25f);
    });

    ASSERT_TRUE(Prefs::Open(file_.string()));
    EXPECT_EQ(Prefs::GetInt("Coins"), 100);
    EXPECT_EQ(Prefs::GetString("SelectedPlayer"), "Player1");
    EXPECT_FALSE(Prefs::HasKey("soundVolume"));
}

TEST_F(PrefsTest, AProcessKilledRightAfterSaveLosesNothing) {
    RunThenKill([&] {
        Prefs::Open(file_.string());
        for (int level = 0; level < 50; ++level)
            Prefs::SetInt("highScore" + std::to_string(level), level * 10);
        Prefs::SetFloat("Music", 0.75f);
        Prefs::SetString("LastClaimDate", "2024-05-01 10:00:00");
        // The kill follows as soon as this returns, with no Close, so all 52 values must be
        // readable by other processes by then.
        Prefs::Save();
    });

    ASSERT_TRUE(Prefs::Open(file_.string()));
    for (int level = 0; level < 50; ++level)
        EXPECT_EQ(Prefs::GetInt("highScore" + std::to_string(level)), level * 10);
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.75f);
    EXPECT_EQ(Prefs::GetString("LastClaimDate"), "2024-05-01 10:00:00");
}

struct UnusableFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by argument type and prints the case name in place of the raw bytes of the
// struct.
void PrintTo(const UnusableFile& c, std::ostream* out) {
    *out << c.name;
}

class PrefsUnusableFileTest : public PrefsTest, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(PrefsUnusableFileTest, IsMovedAsideWithItsBytesAndAFreshStoreTakesItsPlace) {
    fs::create_directories(file_.parent_path());
    GetParam().make(file_);
    // Taken before Open, which is expected to move the file away from this path.
    const std::string original = ReadBytes(file_);
    LogCapture log;

    ASSERT_TRUE(Prefs::Open(file_.string()));

    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original);
    const bool namesBoth = std::any_of(log.lines().begin(), log.lines().end(), [&](const LogLine& line) {
        return line.level == LogLevel::Error && line.text.find(file_.string()) != std::string::npos &&
               line.text.find(aside[0].string()) != std::string::npos;
    });
    EXPECT_TRUE(namesBoth);
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    Prefs::SetInt("Coins", 12);

    // Drops the lines of the first open, so the check below sees only what the second one logs. A
    // fresh store that was itself unusable would be set aside again and raise the count to 2.
    log.Clear();
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 12);
    EXPECT_FALSE(log.Contains("not a usable store"));
    EXPECT_EQ(AsideFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsUnusableFileTest,
    ::testing::Values(
        UnusableFile{"GarbageBytes",
                     [](const fs::path& file) {
                         std::string bytes;
                         // A fixed pattern that is the same on each run: 11, 48, 85 and so on.
                         // SQLite files begin with the letter S, which is 83, so this is not taken
                         // for a database.
                         for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 37 + 11) % 256);
                         WriteBytes(file, bytes);
                     }},
        UnusableFile{"ForeignSchema",
                     [](const fs::path& file) {
                         // A sound SQLite database, but with none of the tables that a store has.
                         ExecSql(file,
                                 "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT);"
                                 "INSERT INTO users(name) VALUES('pilot');");
                     }},
        UnusableFile{"SchemaVersionZero",
                     [](const fs::path& file) {
                         // The tables are there, but the version is 0, where a current store has
                         // 1.
                         ExecSql(file,
                                 "CREATE TABLE meta(key TEXT PRIMARY KEY, value);"
                                 "INSERT INTO meta VALUES('schema_version', 0);"
                                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);");
                     }},
        UnusableFile{"DamagedPages",
                     [](const fs::path& file) {
                         ExecSql(
                             file,
                             "PRAGMA page_size = 1024; CREATE TABLE t(x); "
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                             "INSERT INTO t SELECT printf('%0100d', i) FROM n;");
                         std::string bytes = ReadBytes(file);
                         // Pages are 1024 bytes, so this spares page 1, with the file header and
                         // the schema, and the first 8 bytes of page 2, then overwrites up to the
                         // end of page 3. The 500 rows of 100 characters take over 50000 bytes, so
                         // those pages exist.
                         for (size_t i = 1024 + 8; i < 3 * 1024; ++i) bytes[i] = '\x5a';
                         WriteBytes(file, bytes);
                     }}),
    [](const auto& test) { return std::string(test.param.name); });

// A store file that is fine but that this process may not write to.
struct LeftAlone {
    const char* name;
    // Makes the file so; returns what undoes it.
    std::function<std::function<void()>(const fs::path& file)> make;
    bool unprivileged;  // a file mode that must bind (see RunInChild)
    // Whether the stored values can still be read while saving is off; if not, reads give their
    // fallbacks.
    bool valuesRead;
    // Compared in full with savingOffReason(), while `logged` only has to occur within an error
    // line.
    const char* reason;
    const char* logged;
};

void PrintTo(const LeftAlone& c, std::ostream* out) {
    *out << c.name;
}

class PrefsLeftAloneTest : public PrefsTest, public ::testing::WithParamInterface<LeftAlone> {};

TEST_P(PrefsLeftAloneTest, IsReadWhereItMayBeAndPlayGoesOnWithoutSaving) {
    const LeftAlone& c = GetParam();
    ASSERT_TRUE(Prefs::Open(file_.string()));
    Prefs::SetInt("highestSavedLevel", 3);
    Prefs::SetInt("Coins", 1000);
    Prefs::Close();
    const std::function<void()> undo = c.make(file_);
    // Read after `make`, which may itself change the file, for example its journal mode or
    // version.
    const std::string bytes = ReadBytes(file_);

    // The child gives up root for good where the case asks for it, and has its own Prefs state, so
    // the parent can still undo the change and reopen the store.
    RunInChild(c.unprivileged, dir_, [&] {
        LogCapture log;
        EXPECT_FALSE(Prefs::Open(file_.string()));
        EXPECT_FALSE(Prefs::IsOpen());
        EXPECT_EQ(Prefs::savingOffReason(), c.reason);
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
        EXPECT_TRUE(log.Contains("saving is off", LogLevel::Error));
        EXPECT_EQ(Prefs::GetInt("highestSavedLevel", -1), c.valuesRead ? 3 : -1);
        EXPECT_EQ(Prefs::GetInt("Coins", -1), c.valuesRead ? 1000 : -1);
        log.Clear();
        Prefs::SetInt("highestSavedLevel", 1);
        Prefs::SetInt("Coins", 1028);
        // Succeeds although nothing reaches the file: the new values live in memory only, and the
        // parent later finds 3 and 1000 again.
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(Prefs::GetInt("Coins"), 1028);
        Prefs::Close();
        EXPECT_TRUE(log.lines().empty()) << "saving off was told once, at open";
        EXPECT_EQ(Prefs::savingOffReason(), "");
    });

    EXPECT_EQ(ReadBytes(file_), bytes);
    EXPECT_TRUE(AsideFiles().empty());
    // Has to come before Restart, which asserts that the store opens for saving.
    undo();
    Restart();
    EXPECT_EQ(Prefs::GetInt("highestSavedLevel"), 3);
    EXPECT_EQ(Prefs::GetInt("Coins"), 1000);
    EXPECT_EQ(Prefs::savingOffReason(), "");
}

std::function<void()> MakeReadOnly(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Adds back the owner's write bit only, so the mode goes from 0444 to 0644. The path is
    // captured by value because the function runs after this call has returned.
    return [file] { fs::permissions(file, fs::perms::owner_write, fs::perm_options::add); };
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsLeftAloneTest,
    ::testing::Values(
        LeftAlone{"ReadOnlyFile", MakeReadOnly, true, true, "the save file is read-only", "read-only"},
        LeftAlone{"ReadOnlyFileWithARollbackJournal",
                  [](const fs::path& file) {
                      // The journal mode is recorded in the database file, so it stays in force
                      // after ExecSql closes its connection.
                      ExecSql(file, "PRAGMA journal_mode = DELETE");
                      return MakeReadOnly(file);
                  },
                  true, true, "the save file is read-only", "read-only"},
        LeftAlone{"ReadOnlyFolder",
                  [](const fs::path& file) {
                      ExecSql(file, "PRAGMA journal_mode = DELETE");
                      const fs::path folder = file.parent_path();
                      // The file itself stays writable, but SQLite can no longer create a journal
                      // beside it, so it cannot write safely here.
                      fs::permissions(
                          folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                          fs::perm_options::remove);
                      return std::function<void()>([folder] {
                          fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
                      });
                  },
                  true, true, "the save file is read-only", "read-only"},
        LeftAlone{"NewerSchemaVersion",
                  [](const fs::path& file) {
                      ExecSql(file, "UPDATE meta SET value = 2 WHERE key = 'schema_version'");
                      return std::function<void()>([file] {
                          ExecSql(file, "UPDATE meta SET value = 1 WHERE key = 'schema_version'");
                      });
                  },
                  false, false, "the save is from a newer version of the game", "newer version of the game"},
        // Another copy of the game holds the store; once it dies, without closing it, the
        // store is free again.
        LeftAlone{"AnotherCopyOfTheGameRunning",
                  [](const fs::path& file) {
                      const pid_t copy = StartAndWait([file] { Prefs::Open(file.string()); });
                      // EXPECT rather than ASSERT, because ASSERT_* needs a function that returns
                      // void and this one returns the undo.
                      EXPECT_GE(copy, 0);
                      return std::function<void()>([copy] {
                          // The check matters: kill() with -1 would signal every process this user
                          // may signal.
                          if (copy >= 0) Kill(copy);
                      });
                  },
                  false, true, "another copy of the game is running", "another copy of the game"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PrefsTest, AStoreLockedByAnotherProcessIsLeftAsItIsAndPlayGoesOnInMemory) {
    ASSERT_TRUE(Prefs::Open(file_.string()));
    Prefs::SetInt("Coins", 5);
    Prefs::Close();

    // Another holder takes the file for itself until it closes it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // The transaction keeps the lock until the COMMIT below, and the exclusive locking mode holds
    // on to it even after that, until the connection closes.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(other);
    const std::string bytes = ReadBytes(file_);
    LogCapture log;

    EXPECT_FALSE(Prefs::Open(file_.string()));

    EXPECT_TRUE(log.Contains(file_.string(), LogLevel::Error));
    // A locked store is not a damaged one, so it must not be set aside.
    EXPECT_FALSE(log.Contains("not a usable store"));
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(ReadBytes(file_), bytes);
    Prefs::SetInt("Coins", 9);
    EXPECT_EQ(Prefs::GetInt("Coins"), 9);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Restart();
    // The 9 was set in memory only, so the file still has the 5 from before the lock.
    EXPECT_EQ(Prefs::GetInt("Coins"), 5);
}

TEST_F(PrefsTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    fs::create_directories(file_.parent_path());
    // One time for both calls makes them want the same name, which forces the "-1" ending on the
    // second.
    const std::time_t now = std::time(nullptr);
    std::string error;
    WriteBytes(file_, "first");
    // The write-ahead log may hold saved data that is not in the main file yet, so it has to move
    // along under the matching name.
    WriteBytes(file_.string() + "-wal", "first log");
    const fs::path first = MoveFileAside(file_, now, error);
    WriteBytes(file_, "second");
    const fs::path second = MoveFileAside(file_, now, error);

    ASSERT_FALSE(first.empty()) << error;
    ASSERT_FALSE(second.empty()) << error;
    EXPECT_EQ(second.string(), first.string() + "-1");
    EXPECT_EQ(ReadBytes(first), "first");
    EXPECT_EQ(ReadBytes(first.string() + "-wal"), "first log");
    EXPECT_EQ(ReadBytes(second), "second");
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_FALSE(fs::exists(file_.string() + "-wal"));
}

TEST_F(PrefsTest, SaveWithoutChangesWritesNothing) {
    ASSERT_TRUE(Prefs::Open(file_.string()));
    Prefs::SetInt("Coins", 3);
    Prefs::SetString("FirstTimeGame", "no");
    ASSERT_TRUE(Prefs::Save());
    const std::string store = ReadBytes(file_);
    const std::string log = ReadBytes(file_.string() + "-wal");
    // While the store is open, saved changes sit in this log, so both files are compared. An empty
    // string here would mean that there was no log to compare.
    ASSERT_FALSE(log.empty());

    EXPECT_TRUE(Prefs::Save());

    EXPECT_EQ(ReadBytes(file_), store);
    EXPECT_EQ(ReadBytes(file_.string() + "-wal"), log);
}

TEST_F(PrefsTest, WhenNoStoreCanBeMadePlayGoesOnInMemory) {
    // A plain file in place of the folder stops the folder from being created for any user, root
    // included, so no change of user is needed.
    WriteBytes(dir_ / "saves", "a file where the folder should be");
    LogCapture log;

    EXPECT_FALSE(Prefs::Open(file_.string()));

    EXPECT_TRUE(log.Contains((dir_ / "saves").string(), LogLevel::Error));
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetInt("Coins", 8);
    EXPECT_EQ(Prefs::GetInt("Coins"), 8);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadBytes(dir_ / "saves"), "a file where the folder should be");
}

}  // namespace
