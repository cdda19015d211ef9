/*
 * Checks how recipe JSON becomes SoundSpec values and how faults in it are reported. Parsing
 * returns a RecipeBook that carries both the sounds that loaded and the error strings, so a test
 * looks at both lists to see what became of its input. Valid recipes are compared field by field
 * with the JSON. Faulty ones go mostly through a table in which each row breaks one rule and names
 * the JSON path that must be blamed. The last tests cover faults outside a single sound's body:
 * its name, its neighbours and the file itself.
 */
#include "SynthTestSupport.h"
#include "tools/synth/Recipe.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <variant>

namespace synth {
namespace {

TEST(RecipeTest, ReadsASoundWithItsVoicesEffectsAndSong) {
    // The values differ from the defaults where the next test pins one, so a key that was read but
    // dropped would show up here.
    const SoundSpec sound = test::OneSound(R"({
      "rate": 22050, "duration": 0.5, "peak": -6, "seed": 9, "fade": {"in": 0.01, "out": 0.02},
      "voices": [{"wave": "square", "duty": 0.25, "start": 0.1, "length": 0.2, "gain": 0.5,
                  "pitch": {"from": "A4", "to": 110, "curve": "linear", "time": 0.3},
                  "vibrato": {"rate": 6, "depth": 0.5},
                  "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.3, "release": 0.1},
                  "effects": [{"type": "highpass1", "cutoff": 50}, {"type": "echo", "time": 0.1, "feedback": 0.2, "mix": 0.4}]}],
      "song": {"tempo": 90, "stepsPerBeat": 2,
               "instruments": {"duo": [{"wave": "saw", "pitch": "C4"}, {"wave": "sine", "pitch": "C5"}]},
               "patterns": {"p": "C4 - E4 ."},
               "tracks": [{"instrument": "duo", "gain": 0.7, "gate": 0.5, "sequence": ["p", "p"]}]},
      "effects": [{"type": "lowpass", "cutoff": 2000, "q": 2}]
    })");
    // The name comes from the key that OneSound wraps around the JSON.
    EXPECT_EQ(sound.name, "s");
    EXPECT_EQ(sound.rate, 22050);
    EXPECT_DOUBLE_EQ(sound.duration, 0.5);
    EXPECT_DOUBLE_EQ(sound.peakDb, -6.0);
    EXPECT_EQ(sound.seed, 9u);
    EXPECT_DOUBLE_EQ(sound.fade.out, 0.02);
    ASSERT_EQ(sound.voices.size(), 1u);
    const VoiceSpec& v = sound.voices[0];
    EXPECT_EQ(v.wave, Wave::Square);
    EXPECT_DOUBLE_EQ(v.duty, 0.25);
    EXPECT_DOUBLE_EQ(v.start, 0.1);
    // "A4" has to be converted from a note name, hence the small tolerance, while 110 is already
    // in hertz.
    EXPECT_NEAR(v.pitch.from, 440.0, 1e-9);
    EXPECT_DOUBLE_EQ(v.pitch.to, 110.0);
    EXPECT_EQ(v.pitch.curve, Curve::Linear);
    EXPECT_DOUBLE_EQ(v.pitch.time, 0.3);
    EXPECT_DOUBLE_EQ(v.vibratoDepth, 0.5);
    EXPECT_DOUBLE_EQ(v.envelope.sustain, 0.3);
    ASSERT_EQ(v.effects.size(), 2u);
    // Effects keep their JSON order. std::get throws if the variant holds another kind, so a wrong
    // type fails the test too.
    EXPECT_EQ(std::get<FilterSpec>(v.effects[0]).kind, FilterKind::Highpass1);
    EXPECT_DOUBLE_EQ(std::get<EchoSpec>(v.effects[1]).mix, 0.4);
    ASSERT_TRUE(sound.song.has_value());
    EXPECT_EQ(sound.song->stepsPerBeat, 2);
    ASSERT_EQ(sound.song->tracks.size(), 1u);
    const TrackSpec& track = sound.song->tracks[0];
    // The track carries the instrument's voices themselves rather than its name: "duo" has two of
    // them.
    EXPECT_EQ(track.instrument.size(), 2u);
    // The sequence has an entry for each mention, so naming "p" twice gives two patterns.
    EXPECT_EQ(track.sequence.size(), 2u);
    EXPECT_DOUBLE_EQ(track.gate, 0.5);
    EXPECT_DOUBLE_EQ(std::get<FilterSpec>(sound.effects[0]).q, 2.0);
}

TEST(RecipeTest, FillsInDefaultsAndSeedsEachSoundByItsName) {
    // Neither sound sets more than a wave, so whatever else the specs hold was filled in by the
    // parser.
    const RecipeBook book = ParseRecipes(
        R"({"sounds": {"a": {"voices": [{"wave": "sine"}]}, "b": {"voices": [{"wave": "sine"}]}}})",
        "t.json");
    ASSERT_TRUE(book.errors.empty());
    ASSERT_EQ(book.sounds.size(), 2u);
    const SoundSpec& a = book.sounds[0];
    EXPECT_EQ(a.rate, 44100);
    EXPECT_DOUBLE_EQ(a.peakDb, -1.5);
    EXPECT_FALSE(a.loop);
    EXPECT_DOUBLE_EQ(a.voices[0].pitch.from, 440.0);
    // The two sounds have identical bodies and no "seed" key, so only their names can make the
    // seeds differ.
    EXPECT_NE(a.seed, book.sounds[1].seed);
}

// Each row should hold a single fault, because the test insists on exactly one error.
struct BadRecipe {
    const char* sound;    // the JSON of sound "s"
    const char* path;     // where the error must point
    const char* message;  // and what it must say
};

void PrintTo(const BadRecipe& c, std::ostream* os) {
    *os << c.sound;
}

class RecipeErrorTest : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(RecipeErrorTest, NamesTheFileTheJsonPathAndTheFault) {
    const BadRecipe c = GetParam();
    // The row's JSON is wrapped as sound "s", which is why the expected paths begin with
    // /sounds/s.
    const RecipeBook book = ParseRecipes(std::string(R"({"sounds": {"s": )") + c.sound + "}}", "test.json");
    // A sound with a fault is left out altogether, not loaded in part.
    EXPECT_TRUE(book.sounds.empty());
    ASSERT_EQ(book.errors.size(), 1u);
    const std::string& error = book.errors[0];
    // rfind with position 0 tests for a prefix. The ": " after the path makes the match exact: an
    // error at /sounds/s/voices does not satisfy a row that expects /sounds/s.
    EXPECT_EQ(error.rfind(std::string("test.json: ") + c.path + ": ", 0), 0u) << error;
    // The message need only appear somewhere in the error, so its wording can grow around the
    // expected part.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
}

// Whether a key is known depends on where it stands: "q" is refused on lowpass1 though lowpass
// takes it, and "start" is refused on an instrument's voice though a plain voice takes it. Missing
// parts are blamed on the object that lacks them, wrong values on the key itself. Steps count from
// 0, so in "x Q9" the bad token is step 1. A looping sound made of voices needs a duration, while
// a looping song must not have one, since its steps set the length. Loops also refuse sweeping
// cutoffs, both in the sound's effects and in a track's.
INSTANTIATE_TEST_SUITE_P(
    Faults, RecipeErrorTest,
    ::testing::Values(
        BadRecipe{R"({"voices": [{"wave": "sqare"}]})", "/sounds/s/voices/0/wave", "unknown wave \"sqare\""},
        BadRecipe{R"({"voices": [{"wave": "sine", "atack": 1}]})", "/sounds/s/voices/0/atack", "unknown key"},
        BadRecipe{R"({"voices": [{"pitch": 440}]})", "/sounds/s/voices/0", "missing \"wave\""},
        BadRecipe{R"({"voices": [{"wave": "sine", "pitch": "H4"}]})", "/sounds/s/voices/0/pitch",
                  "not a note name"},
        BadRecipe{R"({"voices": [{"wave": "sine", "pitch": {"from": 0}}]})", "/sounds/s/voices/0/pitch/from",
                  "out of range"},
        BadRecipe{R"({"voices": [{"wave": "sine", "pitch": {"from": 9, "curve": "log"}}]})",
                  "/sounds/s/voices/0/pitch/curve", "unknown curve \"log\""},
        BadRecipe{R"({"voices": [{"wave": "sine", "envelope": {"sustain": 2}}]})",
                  "/sounds/s/voices/0/envelope/sustain", "out of range"},
        BadRecipe{R"({"voices": [{"wave": "sine", "gain": "loud"}]})", "/sounds/s/voices/0/gain",
                  "expected a number"},
        BadRecipe{R"({"voices": [{"wave": "sine", "effects": [{"type": "flanger"}]}]})",
                  "/sounds/s/voices/0/effects/0/type", "unknown effect \"flanger\""},
        BadRecipe{
            R"({"voices": [{"wave": "sine", "effects": [{"type": "lowpass1", "cutoff": 99, "q": 2}]}]})",
            "/sounds/s/voices/0/effects/0/q", "unknown key"},
        BadRecipe{R"({"voices": [{"wave": "sine", "effects": [{"type": "bitcrush", "bits": 2.5}]}]})",
                  "/sounds/s/voices/0/effects/0/bits", "whole number"},
        BadRecipe{R"({"voices": {}})", "/sounds/s/voices", "expected an array"},
        BadRecipe{R"({"peak": 0, "voices": [{"wave": "sine"}]})", "/sounds/s/peak", "out of range"},
        BadRecipe{R"({"seed": -1, "voices": [{"wave": "sine"}]})", "/sounds/s/seed",
                  "whole number of 0 or more"},
        BadRecipe{R"({})", "/sounds/s", "needs \"voices\" or a \"song\""},
        BadRecipe{R"([])", "/sounds/s", "expected an object"},
        BadRecipe{R"({"loop": true, "voices": [{"wave": "sine"}]})", "/sounds/s", "needs a \"duration\""},
        BadRecipe{R"({"loop": true, "duration": 1, "voices": [{"wave": "sine"}],
                      "effects": [{"type": "lowpass", "cutoff": {"from": 100, "to": 200}}]})",
                  "/sounds/s/effects", "cannot sweep"},
        BadRecipe{
            R"({"song": {"instruments": {}, "patterns": {"p": "x"}, "tracks": [{"instrument": "piano", "sequence": ["p"]}]}})",
            "/sounds/s/song/tracks/0/instrument", "no instrument named \"piano\""},
        BadRecipe{
            R"({"song": {"instruments": {"i": {"wave": "sine"}}, "patterns": {}, "tracks": [{"instrument": "i", "sequence": ["q"]}]}})",
            "/sounds/s/song/tracks/0/sequence/0", "no pattern named \"q\""},
        BadRecipe{R"({"song": {"instruments": {}, "patterns": {"p": "x Q9"}, "tracks": []}})",
                  "/sounds/s/song/patterns/p", "step 1: \"Q9\""},
        BadRecipe{
            R"({"song": {"instruments": {"i": {"wave": "sine", "start": 1}}, "patterns": {}, "tracks": []}})",
            "/sounds/s/song/instruments/i/start", "unknown key"},
        BadRecipe{R"({"song": {"instruments": {"i": []}, "patterns": {}, "tracks": []}})",
                  "/sounds/s/song/instruments/i", "at least one voice"},
        BadRecipe{R"({"song": {"instruments": {"i": {"wave": "sine"}}, "patterns": {"p": ". ."},
                      "tracks": [{"instrument": "i", "sequence": []}]}})",
                  "/sounds/s/song/tracks", "no steps"},
        BadRecipe{
            R"({"loop": true, "duration": 2, "song": {"instruments": {"i": {"wave": "sine"}}, "patterns": {"p": "x"},
                      "tracks": [{"instrument": "i", "sequence": ["p"]}]}})",
            "/sounds/s/duration", "leave \"duration\" out"},
        BadRecipe{R"({"loop": true, "song": {"instruments": {"i": {"wave": "sine"}}, "patterns": {"p": "x"},
                      "tracks": [{"instrument": "i", "sequence": ["p"],
                                  "effects": [{"type": "highpass", "cutoff": {"from": 10, "to": 20}}]}]}})",
                  "/sounds/s/song/tracks/0/effects", "cannot sweep"}));

TEST(RecipeTest, ASoundNameMustBeUsableAsAFileName) {
    const RecipeBook book =
        ParseRecipes(R"({"sounds": {"../x/y": {"voices": [{"wave": "sine"}]}}})", "test.json");
    ASSERT_EQ(book.errors.size(), 1u);
    // Paths are written as JSON Pointers, where a "/" inside a key becomes "~1". The key "../x/y"
    // therefore appears as ..~1x~1y and cannot be mistaken for three levels.
    EXPECT_EQ(book.errors[0].rfind("test.json: /sounds/..~1x~1y: a sound name names its file", 0), 0u)
        << book.errors[0];
}

TEST(RecipeTest, OneBadSoundLeavesTheOthersLoaded) {
    const RecipeBook book = ParseRecipes(
        R"({"sounds": {"good": {"voices": [{"wave": "sine"}]}, "bad": {"voices": [{"wave": "?"}]}}})",
        "test.json");
    // Faults are contained per sound: "bad" adds an error and no entry, while "good" loads as
    // usual.
    ASSERT_EQ(book.sounds.size(), 1u);
    EXPECT_EQ(book.sounds[0].name, "good");
    ASSERT_EQ(book.errors.size(), 1u);
    EXPECT_NE(book.errors[0].find("/sounds/bad/voices/0/wave"), std::string::npos);
}

TEST(RecipeTest, FileFaultsNameTheFile) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A syntax error carries the JSON library's own message in place of a path. The other faults
    // have one, and the root object is written as "/". The second row has both an unknown key and
    // no "sounds", yet must give only the first error.
    for (const Case c : {Case{"{\"sounds\": {", "test.json: [json.exception.parse_error"},
                         Case{"{\"sound\": {}}", "test.json: /sound: unknown key"},
                         Case{"{}", "test.json: /: missing \"sounds\""},
                         Case{"{\"sounds\": 3}", "test.json: /sounds: expected an object"}}) {
        const RecipeBook book = ParseRecipes(c.text, "test.json");
        ASSERT_EQ(book.errors.size(), 1u) << c.text;
        EXPECT_EQ(book.errors[0].rfind(c.expected, 0), 0u) << book.errors[0];
    }
    // A file that cannot be opened is reported through the same error list, so callers have one
    // place to look.
    const RecipeBook missing = LoadRecipes("/nonexistent/recipes.json");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors[0].rfind("/nonexistent/recipes.json: cannot open", 0), 0u) << missing.errors[0];
}

}  // namespace
}  // namespace synth
