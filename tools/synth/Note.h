#pragma once
// Note names to frequencies in equal temperament with A4 = 440 Hz: "C4", "F#3", "Bb5", "A-1".

#include <optional>
#include <string_view>

namespace synth {

std::optional<double> NoteFrequency(std::string_view name);

}  // namespace synth
