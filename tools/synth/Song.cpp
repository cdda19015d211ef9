/*
 * Lays tracks out in time: ScheduleTrack repeats a track's patterns up to the length of the
 * longest track, and PlaceEvent turns each event into one placement per pitch and voice. Positions
 * are kept in whole steps and become seconds only on placing, so repeats add up no rounding error.
 * Placements point into the track's instrument, which must outlive them unchanged.
 */
#include "tools/synth/Song.h"

#include <algorithm>

namespace synth {
namespace {

int TrackSteps(const TrackSpec& track) {
    int steps = 0;
    for (const Pattern& pattern : track.sequence) steps += pattern.length;
    return steps;
}

void PlaceEvent(const TrackSpec& track, const NoteEvent& event, double start, double stepSeconds,
                std::vector<Placement>& out) {
    const double gate = event.steps * stepSeconds * track.gate;
    const double gain = track.gain * event.velocity;
    const double basePitch = track.instrument.front().pitch.from;
    std::vector<double> scales;
    for (double frequency : event.frequencies) scales.push_back(frequency / basePitch);
    // A hit has no frequencies; the single scale of 1 still gives it one placement per voice.
    if (scales.empty()) scales.push_back(1.0);
    for (double scale : scales) {
        for (const VoiceSpec& voice : track.instrument)
            out.push_back({&voice, start, {gate, scale, gain, 0}});
    }
}

}  // namespace

double StepSeconds(const SongSpec& song) {
    // At 120 beats a minute and 4 steps a beat, 60 / 120 / 4 = 0.125 s.
    return 60.0 / song.tempo / song.stepsPerBeat;
}

int SongSteps(const SongSpec& song) {
    int steps = 0;
    for (const TrackSpec& track : song.tracks) steps = std::max(steps, TrackSteps(track));
    return steps;
}

double SongSeconds(const SongSpec& song) {
    return SongSteps(song) * StepSeconds(song);
}

std::vector<Placement> ScheduleTrack(const SongSpec& song, const TrackSpec& track) {
    std::vector<Placement> placements;
    const int songSteps = SongSteps(song);
    const int trackSteps = TrackSteps(track);
    const double stepSeconds = StepSeconds(song);
    // With zero steps the loop below would never advance, and PlaceEvent needs a first voice to
    // read.
    if (trackSteps == 0 || track.instrument.empty()) return placements;
    for (int offset = 0; offset < songSteps;) {
        for (const Pattern& pattern : track.sequence) {
            for (const NoteEvent& event : pattern.events) {
                const int step = offset + event.step;
                // In a 32-step song a 12-step track starts its third pass at 24, so that pass
                // loses its events from step 8 on.
                if (step < songSteps) PlaceEvent(track, event, step * stepSeconds, stepSeconds, placements);
            }
            offset += pattern.length;
        }
    }
    return placements;
}

}  // namespace synth
