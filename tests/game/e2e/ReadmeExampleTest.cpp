// The README's "Playing a level headless" example, run as written (its /tmp paths moved
// into the test's own directory), leaves the store holding the keys the README names.

#include "support/TempDir.h"

#include "engine/app/Application.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kSource = STARLANCE_SOURCE_DIR;

struct Example {
    std::vector<std::string> command;  // the game's command line, split at spaces
    std::string claim;                 // the paragraph after the commands
};

// The first command of the code block after `heading`, with its continued lines.
Example ReadExample(const std::string& heading) {
    std::ifstream in(kSource + "/README.md");
    std::string line;
    while (std::getline(in, line) && line != heading) {
    }
    while (std::getline(in, line) && line != "```") {
    }
    Example e;
    std::string joined;
    while (std::getline(in, line) && line != "```") {
        if (joined.empty() || joined.back() == '\\') {
            if (!joined.empty()) joined.pop_back();
            joined += line;
        }
    }
    std::istringstream words(joined);
    for (std::string w; words >> w;) e.command.push_back(w);
    while (std::getline(in, line) && line.empty()) {
    }
    for (; in && !line.empty(); std::getline(in, line)) e.claim += line + " ";
    return e;
}

// Runs the example as written, its /tmp paths moved into `dir` and the repository's files
// found from the source tree; returns the options it ran with.
engine::Options RunExample(const Example& e, const test::TempDir& dir) {
    std::vector<std::string> args{"starlance"};
    for (size_t i = 1; i < e.command.size(); ++i) {
        const std::string& a = e.command[i];
        if (a.starts_with("/tmp/"))
            args.push_back(dir.File(a.substr(5)));
        else if (!a.starts_with("-") && fs::exists(kSource + "/" + a))
            args.push_back(kSource + "/" + a);
        else
            args.push_back(a);
    }
    if (std::ranges::find(args, std::string("--data")) == args.end()) {
        args.push_back("--data");
        args.push_back(kSource + "/data");
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    int exitCode = 0;
    const auto options = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
    EXPECT_TRUE(options) << "exit code " << exitCode;
    if (!options) return {};
    EXPECT_FALSE(options->saveDir.empty());
    EXPECT_EQ(engine::Application::Run(*options), 0);
    if (!options->dumpJson.empty()) EXPECT_TRUE(fs::exists(options->dumpJson));
    return *options;
}

// Every "quoted" key of the claim is in the store; at least three are named.
void ExpectClaimedKeys(const Example& e, const engine::Options& options) {
    const std::regex quoted("\"(\\w+)\"");
    int named = 0;
    for (std::sregex_iterator m(e.claim.begin(), e.claim.end(), quoted), end; m != end; ++m) {
        ++named;
        EXPECT_TRUE(engine::Prefs::HasKey((*m)[1])) << (*m)[1] << " is not in the store";
    }
    EXPECT_GE(named, 3) << e.claim;
}

}  // namespace

TEST(ReadmeExampleTest, HeadlessExampleFinishesLevelOneAndSavesWhatTheReadmeSays) {
    const Example e = ReadExample("## Playing a level headless");
    ASSERT_FALSE(e.command.empty()) << "no example under the heading";
    ASSERT_EQ(e.command[0], "build/starlance");
    const test::TempDir dir;
    const engine::Options options = RunExample(e, dir);
    ASSERT_FALSE(options.saveDir.empty());

    ASSERT_NE(e.claim.find("finishes level 1"), std::string::npos) << e.claim;
    engine::Prefs::Open((fs::path(options.saveDir) / "prefs.db").string());
    EXPECT_EQ(engine::Prefs::GetInt("highestSavedLevel"), 1) << "level 1 finished";
    ExpectClaimedKeys(e, options);
    engine::Prefs::Close();
}

// The autoplay example: the pilot finishes level 1 (and may go on), and coins are saved.
TEST(ReadmeExampleTest, AutoplayExampleFinishesLevelOneWithCoinsSaved) {
    const Example e = ReadExample("## The autoplay pilot");
    ASSERT_FALSE(e.command.empty()) << "no example under the heading";
    ASSERT_EQ(e.command[0], "build/starlance");
    ASSERT_NE(std::ranges::find(e.command, std::string("--autoplay")), e.command.end());
    const test::TempDir dir;
    const engine::Options options = RunExample(e, dir);
    ASSERT_FALSE(options.saveDir.empty());

    ASSERT_NE(e.claim.find("finishes level 1"), std::string::npos) << e.claim;
    engine::Prefs::Open((fs::path(options.saveDir) / "prefs.db").string());
    EXPECT_GE(engine::Prefs::GetInt("highestSavedLevel"), 1) << "level 1 finished";
    EXPECT_GT(engine::Prefs::GetInt("Coins"), 0) << "coins saved";
    EXPECT_GT(engine::Prefs::GetInt("highScore1"), 0) << "level 1's score saved";
    ExpectClaimedKeys(e, options);
    engine::Prefs::Close();
}
