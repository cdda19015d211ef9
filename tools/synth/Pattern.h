#pragma once
// A pattern is one line of a song: a row of equal steps written as text.
//   "C3"      a note starting on this step ("F#3", "Bb2": see Note.h)
//   "C3+E3"   several notes together (a chord)
//   "x", "X"  a hit at the instrument's own pitch, soft or accented (drums)
//   "-"       holds the previous note or hit one more step
//   "."       a rest
//   "|"       a bar line for the reader; takes no step

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

struct NoteEvent {
    int step = 0;
    int steps = 1;                    // held for this many steps
    std::vector<double> frequencies;  // empty for a hit
    double velocity = 1.0;
};

struct Pattern {
    int length = 0;  // in steps
    std::vector<NoteEvent> events;
};

inline constexpr double kSoftHit = 0.6;

// Nothing on failure, with `error` naming the step and token at fault.
std::optional<Pattern> ParsePattern(std::string_view text, std::string& error);

}  // namespace synth
