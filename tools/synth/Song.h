#pragma once
// The sequencer: tracks of patterns played on instruments at a tempo.

#include "tools/synth/EffectSpec.h"
#include "tools/synth/Pattern.h"
#include "tools/synth/Voice.h"

#include <vector>

namespace synth {

struct TrackSpec {
    // An instrument is one or more voices sounding together for each note. A note's pitch
    // scales every voice by note / first voice's starting pitch, so a second voice tuned an
    // octave up stays an octave up; a hit plays the voices at their own pitch.
    std::vector<VoiceSpec> instrument;
    double gain = 1.0;
    double gate = 1.0;  // share of a note's steps it is held before its release
    // Played in order and repeated until the longest track ends.
    std::vector<Pattern> sequence;
    std::vector<EffectSpec> effects;
};

struct SongSpec {
    double tempo = 120.0;  // beats a minute
    int stepsPerBeat = 4;
    std::vector<TrackSpec> tracks;
};

// A voice to play at a time.
struct Placement {
    const VoiceSpec* voice = nullptr;
    double start = 0.0;
    VoiceNote note;
};

double StepSeconds(const SongSpec& song);
// The longest track, in steps.
int SongSteps(const SongSpec& song);
double SongSeconds(const SongSpec& song);
// Every voice the track plays within the song's length; seeds are left for the caller.
std::vector<Placement> ScheduleTrack(const SongSpec& song, const TrackSpec& track);

}  // namespace synth
