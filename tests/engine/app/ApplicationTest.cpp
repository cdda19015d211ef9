// The application run headless: start-up on good and bad data, --validate, the dump,
// the saved store written on quit, and a second copy of the game on one save folder.

#include "support/TempDir.h"
#include "support/TestComponents.h"

#include "engine/app/Application.h"
#include "engine/storage/FileLock.h"
#include "engine/storage/Prefs.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kFixtures = std::string(STARLANCE_SOURCE_DIR) + "/tests/engine/app/fixtures";

// GoogleTest builds a new fixture object for each test, so each has its own temporary folder.
// temp_ must stay declared before dir_, because members are initialised in that order and dir_
// refers to its root.
class ApplicationTest : public ::testing::Test {
protected:
    // The common starting point: ten frames on one of the fixture data folders, with the save
    // folder inside the temporary one. Tests change single fields of the returned copy before they
    // run it.
    Options Headless(const std::string& data) const {
        Options o;
        o.headless = true;
        o.dataDir = kFixtures + "/" + data;
        o.saveDir = (dir_ / "save").string();
        o.frames = 10;
        return o;
    }
    test::TempDir temp_;
    const fs::path& dir_ = temp_.root();
};

// Sets a saved value at start without saving: only the save on quit can keep it.
class PrefWriter : public Behaviour {
    SL_COMPONENT(PrefWriter, Behaviour)
public:
    std::string key, value;
    void Start() override { Prefs::SetString(key, value); }
};

}  // namespace

// Makes key and value reachable by name, as no test here assigns them in C++.
SL_REFLECT(PrefWriter) {
    t.Field("key", &PrefWriter::key).Field("value", &PrefWriter::value);
}

namespace {

// Pixels of the "progress not saved" notice (yellow text) in the top rows of a frame.
int NoticePixels(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return -1;
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any byte order, which the
    // indexes 0 to 2 below rely on.
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!frame) return -1;
    int found = 0;
    for (int y = 0; y < std::min(frame->h, 40); ++y) {
        // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond w * 4.
        const auto* row = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch;
        for (int x = 0; x < frame->w; ++x) {
            const uint8_t* p = row + x * 4;
            // Strong red and green with weak blue: (255, 220, 80) counts, while white fails on its
            // blue of 255.
            if (p[0] > 200 && p[1] > 150 && p[2] < 140) ++found;
        }
    }
    SDL_FreeSurface(frame);
    return found;
}

}  // namespace

TEST_F(ApplicationTest, HeadlessRunDumpsTheSceneTreeWithItsFields) {
    Options o = Headless("good");
    o.dumpJson = (dir_ / "dump.json").string();
    ASSERT_EQ(Application::Run(o), 0);
    std::ifstream in(o.dumpJson);
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["frame"], 10);
    EXPECT_EQ(dump["activeScene"], "Start");
    const auto& objects = dump["scenes"][1]["objects"];
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["children"][1]["name"], "Right");
    // Exact comparison works here because 2.0, and the 3.5 below, have exact binary forms.
    EXPECT_EQ(objects[0]["children"][1]["scale"], nlohmann::json::array({2.0, 2.0, 2.0}));
    EXPECT_EQ(objects[1]["name"], "Beacon");
    EXPECT_EQ(objects[1]["tag"], "Finish");
    EXPECT_EQ(objects[1]["layer"], "Player");
    EXPECT_EQ(objects[1]["children"][0]["worldPosition"], nlohmann::json::array({0.0, 3.5, 0.0}));
}

TEST_F(ApplicationTest, SecondsAndSceneChooseTheRun) {
    Options o = Headless("good");
    // Headless() sets a limit of ten frames; it is cleared so that the seconds alone end the run.
    o.frames.reset();
    o.seconds = 0.5;
    o.scene = "Second";
    o.dumpJson = (dir_ / "dump.json").string();
    ASSERT_EQ(Application::Run(o), 0);
    std::ifstream in(o.dumpJson);
    const nlohmann::json dump = nlohmann::json::parse(in);
    // Half a second comes to 30 frames, so a headless frame counts as 1/60 s.
    EXPECT_EQ(dump["frame"], 30);
    EXPECT_EQ(dump["activeScene"], "Second");

    o.scene = "1";
    EXPECT_EQ(Application::Run(o), 0);
    // A scene name that does not exist ends the run with exit code 1 and does not fall back to
    // another scene.
    o.scene = "Nowhere";
    EXPECT_EQ(Application::Run(o), 1);
}

TEST_F(ApplicationTest, ValidateExitsZeroOnGoodDataAndOneWithMessagesOnBad) {
    Options good = Headless("good");
    good.validate = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Application::Run(good), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("0 error(s)"), std::string::npos);

    Options bad = Headless("bad");
    bad.validate = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Application::Run(bad), 1);
    // The three messages checked below come from one run, so validation must go on after its first
    // error. Each names the file and then the place in it: a path into the JSON, or line and
    // column where the text does not parse.
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        out.find("scenes/start.json: /objects/0/components/0/type: unknown component type 'NoSuchComponent'"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("templates/missing.json: /: cannot open file"), std::string::npos) << out;
    EXPECT_NE(out.find("templates/broken.json: 2:1: malformed JSON"), std::string::npos) << out;
}

// The same bad data without --validate: the run must still fail, and its message must mention that
// option.
TEST_F(ApplicationTest, InvalidDataRefusesToStart) {
    Options o = Headless("bad");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Application::Run(o), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--validate"), std::string::npos);
}

TEST_F(ApplicationTest, ValuesSetDuringTheRunAreSavedOnQuit) {
    Options o = Headless("writer");
    ASSERT_EQ(Application::Run(o), 0);
    EXPECT_FALSE(Prefs::IsOpen()) << "closed on quit";
    // Opening the store again reads what the run left in the file, not a value still held in
    // memory. The check above makes sure the run had closed it.
    Prefs::Open((dir_ / "save" / "prefs.db").string());
    EXPECT_EQ(Prefs::GetString("NotFirstTime"), "true");
    Prefs::Close();
}

TEST_F(ApplicationTest, ASecondCopyOnOneSaveFolderPlaysWithoutSavingAndSaysSo) {
    // The first pass is the control: the same run without a rival must save, print neither message
    // and show no notice.
    for (const bool anotherCopy : {false, true}) {
        SCOPED_TRACE(anotherCopy ? "another copy running" : "the only copy");
        const fs::path save = dir_ / "save";
        // Without this the key saved by the first pass would still be there in the second, and the
        // HasKey check would fail.
        fs::remove_all(save);
        fs::create_directories(save);
        FileLock other;
        std::string detail;
        // Stands in for the other copy by holding the lock file next to the store for the whole
        // run.
        if (anotherCopy)
            ASSERT_EQ(other.TryTake(save / "prefs.db.lock", detail), FileLock::Outcome::Taken) << detail;
        Options o = Headless("writer");
        o.screenshotFile = (dir_ / "frame.png").string();
        // Well inside the run, which lasts 10 frames of 1/60 s, about 0.167 s.
        o.screenshotAt = 0.05;

        testing::internal::CaptureStderr();
        ASSERT_EQ(Application::Run(o), 0);
        const std::string out = testing::internal::GetCapturedStderr();

        // Comparing "was it found" with anotherCopy checks both directions: the text must appear
        // with a rival and must be absent without one.
        EXPECT_EQ(out.find("another copy of the game") != std::string::npos, anotherCopy) << out;
        EXPECT_EQ(out.find("saving is off") != std::string::npos, anotherCopy) << out;
        const int notice = NoticePixels(o.screenshotFile);
        // Must come before the next check: -1 is not above 0, so a missing frame would pass as "no
        // notice" in the control pass.
        ASSERT_GE(notice, 0) << "no frame written";
        EXPECT_EQ(notice > 0, anotherCopy) << notice << " notice pixels";
        // Let go before the test opens the store itself. In the control pass nothing was taken,
        // and the call is made all the same.
        other.Release();
        Prefs::Open((save / "prefs.db").string());
        EXPECT_EQ(Prefs::HasKey("NotFirstTime"), !anotherCopy);
        Prefs::Close();
    }
}

// A file the command line names that cannot be read or written ends the run with exit
// code 1 and one error line naming it; the same run with files that work exits 0.
TEST_F(ApplicationTest, FilesThatCannotBeWrittenOrReadFailTheRunWithOneError) {
    // This folder is never created, so no file can be opened for writing below it.
    const std::string missing = (dir_ / "no-such-dir").string();
    const std::string badScript = (dir_ / "bad-input.json").string();
    // Well-formed JSON with a tap of the wrong shape, so the error has to come from reading the
    // events. The temporary stream closes the file at the end of the statement.
    std::ofstream(badScript) << R"({"events": [{"at": 0, "tap": "here"}]})";
    struct Case {
        const char* name;
        std::function<void(Options&)> set;
        int exitCode;
        std::string error;  // printed exactly once
    };
    // On Linux /dev/full can be opened but every write to it fails with "no space left", which
    // tests errors that come after a successful open. The lambdas capture by reference, which is
    // fine as they run only inside this test.
    const Case cases[] = {
        {"dump", [&](Options& o) { o.dumpJson = missing + "/dump.json"; }, 1,
         "Cannot write the dump to " + missing + "/dump.json"},
        {"dump on a full disk", [&](Options& o) { o.dumpJson = "/dev/full"; }, 1,
         "Cannot write the dump to /dev/full"},
        {"screenshot", [&](Options& o) { o.screenshotFile = missing + "/shot.png"; }, 1,
         "Screenshot '" + missing + "/shot.png' not written"},
        {"screenshot after the end",
         [&](Options& o) {
             // Ten frames end at 10 / 60 = 0.166667 s, long before second 5, so the screenshot
             // never comes due.
             o.screenshotFile = (dir_ / "late.png").string();
             o.screenshotAt = 5;
         },
         1,
         "No screenshot written to " + (dir_ / "late.png").string() +
             ": the run ended at 0.166667 s, before a frame started at --screenshot-at 5 s"},
        {"input script", [&](Options& o) { o.inputFile = badScript; }, 1,
         badScript + ": /events/0/tap: expected [x, y]"},
        {"recording on a full disk", [&](Options& o) { o.recordFile = "/dev/full"; }, 1,
         "/dev/full: cannot create the input recording"},
        {"all written",
         [&](Options& o) {
             // The one case that must succeed. The checks after the loop look for two of its
             // files.
             o.dumpJson = (dir_ / "dump.json").string();
             o.screenshotFile = (dir_ / "shot.png").string();
             o.recordFile = (dir_ / "input.jsonl").string();
         },
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options o = Headless("good");
        c.set(o);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Application::Run(o), c.exitCode);
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.error.empty()) {
            // A run that works must leave the error stream entirely empty, not merely free of the
            // messages above.
            EXPECT_EQ(err, "");
            continue;
        }
        const size_t first = err.find(c.error);
        EXPECT_NE(first, std::string::npos) << err;
        // Searching on from first + 1 finds a second copy of the message. The guard is needed
        // because npos + 1 wraps to 0 and would start the search over.
        if (first != std::string::npos)
            EXPECT_EQ(err.find(c.error, first + 1), std::string::npos) << "printed twice:\n" << err;
    }
    EXPECT_TRUE(fs::exists(dir_ / "shot.png"));
    EXPECT_TRUE(fs::exists(dir_ / "dump.json"));
}
