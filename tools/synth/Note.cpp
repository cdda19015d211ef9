/*
 * Turns a note name into a frequency by counting semitones as a MIDI note number and scaling from
 * A4.
 */
#include "tools/synth/Note.h"

#include <charconv>
#include <cmath>

namespace synth {
namespace {

// Semitones above C of each letter A..G.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

}  // namespace

std::optional<double> NoteFrequency(std::string_view name) {
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kLetterSemitones[name[0] - 'A'];
    size_t at = 1;
    // An accidental may cross the octave: "Cb4" starts from -1 and ends as 59, the same as B3.
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    int octave = 0;
    const char* first = name.data() + at;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, octave);
    if (error != std::errc() || end != last || first == last || octave < -1 || octave > 9)
        return std::nullopt;
    // "A4" gives (4 + 1) * 12 + 9 = 69, so the exponent is 0.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

}  // namespace synth
