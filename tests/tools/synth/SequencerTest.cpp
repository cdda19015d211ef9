/*
 * Checks the path from written music to timed notes. Note names become frequencies, pattern text
 * becomes events placed on steps, and a song turns its tracks' patterns into a list of voices with
 * a start, gate, gain and pitch scale. The note and pattern tests take text alone. The schedule
 * tests build a SongSpec in code, without any JSON, and use the parser only for the patterns.
 * Steps count from 0 throughout.
 */
#include "tools/synth/Note.h"
#include "tools/synth/Pattern.h"
#include "tools/synth/Song.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace synth {
namespace {

struct NoteCase {
    const char* name;
    double hz;
};

void PrintTo(const NoteCase& c, std::ostream* os) {
    *os << c.name << " " << c.hz << " Hz";
}

class NoteNameTest : public ::testing::TestWithParam<NoteCase> {};

// The expected values are rounded to two decimals, hence the tolerance. C4 lies nine semitones
// below A4: 440 * 2^(-9/12) = 261.63.
TEST_P(NoteNameTest, GivesTheEqualTemperedFrequency) {
    const auto hz = NoteFrequency(GetParam().name);
    ASSERT_TRUE(hz.has_value());
    EXPECT_NEAR(*hz, GetParam().hz, 0.01);
}

// The octave number belongs to the letter, before the accidental is applied, so Cb4 is one
// semitone below C4 and equals B3. In C-1 the minus is part of the octave.
INSTANTIATE_TEST_SUITE_P(Names, NoteNameTest,
                         ::testing::Values(NoteCase{"A4", 440.0}, NoteCase{"C4", 261.63},
                                           NoteCase{"C#4", 277.18}, NoteCase{"Db4", 277.18},
                                           NoteCase{"B3", 246.94}, NoteCase{"Cb4", 246.94},
                                           NoteCase{"A0", 27.5}, NoteCase{"C-1", 8.18},
                                           NoteCase{"E7", 2637.02}));

TEST(NoteNameTest, RejectsWhatIsNotANote) {
    // A name needs a capital letter from A to G and an octave, with nothing left over. C-2 and A10
    // are well formed but outside the accepted octaves.
    for (const char* bad : {"", "A", "H4", "a4", "A#", "A10", "A4x", "A 4", "C-2", "#4"}) {
        EXPECT_FALSE(NoteFrequency(bad).has_value()) << bad;
    }
}

TEST(PatternTest, ReadsNotesChordsHitsHoldsRestsAndBarLines) {
    std::string error;
    const auto pattern = ParsePattern("A4 - - . | C4+E4 x X -  .", error);
    ASSERT_TRUE(pattern.has_value()) << error;
    // The bar line and the doubled space take no step, which leaves nine tokens.
    EXPECT_EQ(pattern->length, 9);
    // Rests and holds make no events of their own: a hold lengthens the event before it, as A4
    // grows to 3 steps here.
    ASSERT_EQ(pattern->events.size(), 4u);
    const auto& a = pattern->events[0];
    EXPECT_EQ(a.step, 0);
    EXPECT_EQ(a.steps, 3);
    ASSERT_EQ(a.frequencies.size(), 1u);
    EXPECT_NEAR(a.frequencies[0], 440.0, 1e-9);
    const auto& chord = pattern->events[1];
    EXPECT_EQ(chord.step, 4);
    EXPECT_EQ(chord.steps, 1);
    EXPECT_EQ(chord.frequencies.size(), 2u);
    // A hit has no frequencies. Lower-case x is the soft hit and capital X plays at full velocity.
    EXPECT_TRUE(pattern->events[2].frequencies.empty());
    EXPECT_DOUBLE_EQ(pattern->events[2].velocity, kSoftHit);
    EXPECT_EQ(pattern->events[3].step, 6);
    EXPECT_EQ(pattern->events[3].steps, 2);
    EXPECT_DOUBLE_EQ(pattern->events[3].velocity, 1.0);
}

TEST(PatternTest, NamesTheStepOfABadToken) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A hold must directly follow a note, hit or another hold. In "A4 . -" the rest has already
    // ended the note, so step 2 has nothing to extend.
    for (const Case c : {Case{"A4 . H4", "step 2: \"H4\""}, Case{"- A4", "step 0: \"-\" holds nothing"},
                         Case{"A4 . -", "step 2: \"-\" holds nothing"}, Case{"A4+ .", "step 0: \"A4+\""}}) {
        std::string error;
        EXPECT_FALSE(ParsePattern(c.text, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    }
}

// ASSERT_* works only in functions returning void, so a bad pattern is recorded with EXPECT_TRUE
// and an empty one is returned to let the caller go on.
Pattern MustParse(const char* text) {
    std::string error;
    auto pattern = ParsePattern(text, error);
    EXPECT_TRUE(pattern.has_value()) << error;
    return pattern.value_or(Pattern{});
}

// Two tracks: a four-step melody on a two-voice instrument, and a two-step drum that repeats.
class ScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        song.tempo = 120.0;
        // A beat at 120 lasts 60 / 120 = 0.5 s, and a quarter of that is 0.125 s.
        song.stepsPerBeat = 4;  // 0.125 s a step
        VoiceSpec low;
        // The ramp starts at 220 Hz, and that start, not its end at 110, is the pitch the track's
        // notes are measured against.
        low.pitch = Ramp{220.0, 110.0, Curve::Exponential, 0.0};
        VoiceSpec high;
        high.pitch = Ramp::Constant(440.0);
        // The 0.5 is the track's gain and the 0.8 its gate, the share of the held time that a note
        // sounds.
        song.tracks.push_back({{low, high}, 0.5, 0.8, {MustParse("A3 - E4+A4 .")}, {}});
        song.tracks.push_back({{VoiceSpec{}}, 1.0, 1.0, {MustParse("x X")}, {}});
    }
    SongSpec song;
};

TEST_F(ScheduleTest, PlacesEachNoteOnItsStepForItsHeldLength) {
    EXPECT_DOUBLE_EQ(StepSeconds(song), 0.125);
    // The longest track sets the song's length: 4 steps, not the drum's 2.
    EXPECT_EQ(SongSteps(song), 4);
    EXPECT_DOUBLE_EQ(SongSeconds(song), 0.5);
    const auto melody = ScheduleTrack(song, song.tracks[0]);
    ASSERT_EQ(melody.size(), 6u);  // one note and a two-note chord, each on both voices
    // Scheduled notes point at the voices inside the song, so the song must outlive the schedule
    // and its tracks must not be moved.
    EXPECT_EQ(melody[0].voice, &song.tracks[0].instrument[0]);
    EXPECT_EQ(melody[1].voice, &song.tracks[0].instrument[1]);
    EXPECT_DOUBLE_EQ(melody[0].start, 0.0);
    // A3 is held for 2 steps: 2 * 0.125 * 0.8 = 0.2 s.
    EXPECT_DOUBLE_EQ(melody[0].note.gate, 2 * 0.125 * 0.8);
    EXPECT_DOUBLE_EQ(melody[0].note.gain, 0.5);
    EXPECT_DOUBLE_EQ(melody[2].start, 0.25);
    EXPECT_DOUBLE_EQ(melody[2].note.gate, 0.125 * 0.8);
}

TEST_F(ScheduleTest, ScalesEveryVoiceByTheNoteOverTheFirstVoicesPitch) {
    const auto melody = ScheduleTrack(song, song.tracks[0]);
    // A3 is the first voice's own 220 Hz: both voices play as written.
    EXPECT_NEAR(melody[0].note.pitchScale, 1.0, 1e-9);
    // The second voice has its own pitch of 440 Hz, yet its scale is 1 because the ratio is taken
    // from the first voice: 220 / 220.
    EXPECT_NEAR(melody[1].note.pitchScale, 1.0, 1e-9);
    // A4 is an octave up for both, keeping the second voice an octave above the first.
    EXPECT_NEAR(melody[4].note.pitchScale, 2.0, 1e-9);
    // Entries run note by note and voice by voice, so 4 and 5 are A4 on both voices: 440 / 220 =
    // 2.
    EXPECT_NEAR(melody[5].note.pitchScale, 2.0, 1e-9);
}

TEST_F(ScheduleTest, RepeatsShorterTracksToTheSongsLength) {
    const auto drums = ScheduleTrack(song, song.tracks[1]);
    // Two hits in a two-step pattern, played twice to fill the song's four steps.
    ASSERT_EQ(drums.size(), 4u);
    for (size_t i = 0; i < drums.size(); ++i) {
        EXPECT_DOUBLE_EQ(drums[i].start, 0.125 * i);
        EXPECT_DOUBLE_EQ(drums[i].note.pitchScale, 1.0);
        // Gain is the hit's velocity times the track's gain, which is 1 here. Having no frequency,
        // a hit leaves the voice's pitch unscaled.
        EXPECT_DOUBLE_EQ(drums[i].note.gain, i % 2 == 0 ? kSoftHit : 1.0);
    }
}

}  // namespace
}  // namespace synth
