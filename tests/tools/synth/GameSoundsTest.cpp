// The game's own sounds: every name the game plays has a recipe, the committed files are
// exactly what the recipes render, and each file fits its use.

#include "tools/synth/Analysis.h"
#include "tools/synth/FileBytes.h"
#include "tools/synth/Recipe.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/Wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace synth {
namespace {

// The trailing slash matters, because file names are appended to this path directly.
const std::string kAudioDir = std::string(STARLANCE_SOURCE_DIR) + "/data/audio/";

// One row per sound. The name serves as recipe name, as the stem of the .wav file and as the
// test's suffix, so it has to be a valid gtest name: letters, digits and underscores.
struct GameSound {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loop;
};

constexpr GameSound kGameSounds[] = {
    {"mainBack", 16.0, 30.0, true},      {"playBack", 16.0, 30.0, true},
    {"revivePanel", 2.0, 4.0, true},     {"button", 0.06, 0.1, false},
    {"click", 0.015, 0.04, false},       {"enemyDestroye", 0.6, 1.0, false},
    {"playerDestroye", 1.2, 2.0, false}, {"playerHurt", 0.2, 0.4, false},
    {"powerPick", 0.3, 0.5, false},      {"laser", 0.1, 0.2, false},
    {"enemyLaser", 0.12, 0.25, false},
};

void PrintTo(const GameSound& sound, std::ostream* out) {
    *out << sound.name;
}

class GameSoundsTest : public ::testing::TestWithParam<GameSound> {
protected:
    // The recipes are parsed once and shared by all the parameter cases. Parse errors do not stop
    // the set-up; they stay in the book until the first test asserts on them.
    static void SetUpTestSuite() { book_ = new RecipeBook(LoadRecipes(kAudioDir + "recipes.json")); }
    static void TearDownTestSuite() {
        delete book_;
        book_ = nullptr;
    }

    // The pointer refers into book_, so it is good only until TearDownTestSuite. An unknown name
    // gives nullptr.
    static const SoundSpec* Find(const std::string& name) {
        for (const SoundSpec& sound : book_->sounds) {
            if (sound.name == name) return &sound;
        }
        return nullptr;
    }

    static RecipeBook* book_;
};

RecipeBook* GameSoundsTest::book_ = nullptr;

TEST_P(GameSoundsTest, HasARecipeThatRendersToTheCommittedFile) {
    ASSERT_TRUE(book_->errors.empty()) << book_->errors.front();
    const SoundSpec* sound = Find(GetParam().name);
    ASSERT_NE(sound, nullptr) << "no recipe for " << GetParam().name;
    std::string error;
    const auto committed = ReadFileBytes(kAudioDir + sound->name + ".wav", error);
    ASSERT_TRUE(committed.has_value()) << error;
    // The whole file is compared, header included. Wrapping == in EXPECT_TRUE keeps a mismatch
    // from printing both byte arrays.
    EXPECT_TRUE(*committed == EncodeWav(Quantise(RenderSound(*sound), sound->rate, 1)))
        << sound->name
        << ".wav is not what its recipe renders: run starlance-synth data/audio/recipes.json data/audio/";
}

TEST_P(GameSoundsTest, FitsItsUse) {
    const GameSound expected = GetParam();
    std::string error;
    const auto bytes = ReadFileBytes(kAudioDir + expected.name + ".wav", error);
    ASSERT_TRUE(bytes.has_value()) << error;
    const auto pcm = DecodeWav(*bytes, error);
    ASSERT_TRUE(pcm.has_value()) << error;
    const Analysis a = Analyse(*pcm);
    EXPECT_GE(a.seconds, expected.minSeconds);
    EXPECT_LE(a.seconds, expected.maxSeconds);
    // Both limits are strict: a peak at the recipe default of -1.5 dB passes, while one at exactly
    // -1 dB fails.
    EXPECT_LT(a.peakDb, -1.0);
    EXPECT_GT(a.rmsDb, -30.0);
    const SoundSpec* sound = Find(expected.name);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->loop, expected.loop);
    if (expected.loop) {
        // A loop may start and end away from zero as long as its ends meet, so it is judged by its
        // seam, while a one-shot must start and end on exact zeros.
        EXPECT_LT(a.seamRatio, 1.5) << "the loop point jumps";
    } else {
        EXPECT_EQ(a.firstSample, 0.0) << "starts with a click";
        EXPECT_EQ(a.lastSample, 0.0) << "ends with a click";
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, GameSoundsTest, ::testing::ValuesIn(kGameSounds),
                         [](const ::testing::TestParamInfo<GameSound>& param) {
                             return std::string(param.param.name);
                         });

TEST(GameAudioFolderTest, StaysSmall) {
    uintmax_t total = 0;
    // The walk is not recursive, but it counts recipes.json along with the sounds. The limit is 6
    // * 1024 * 1024 = 6291456 bytes.
    for (const auto& entry : std::filesystem::directory_iterator(kAudioDir)) total += entry.file_size();
    EXPECT_LT(total, 6u * 1024u * 1024u);
}

}  // namespace
}  // namespace synth
