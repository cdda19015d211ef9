/*
 * Splits the text on white space and gives each token except a bar line one step. Notes and hits
 * append an event, a hold lengthens the last one, and a rest only takes up time.
 */
#include "tools/synth/Pattern.h"

#include "tools/synth/Note.h"

#include <sstream>

namespace synth {
namespace {

std::optional<NoteEvent> ParseEvent(const std::string& token, int step) {
    if (token == "x" || token == "X") return NoteEvent{step, 1, {}, token == "X" ? 1.0 : kSoftHit};
    NoteEvent event{step, 1, {}, 1.0};
    std::string_view rest = token;
    while (true) {
        const size_t plus = rest.find('+');
        // Without another '+', `plus` is npos and substr takes all that is left. A trailing '+'
        // leaves an empty name, which NoteFrequency refuses.
        const auto frequency = NoteFrequency(rest.substr(0, plus));
        if (!frequency) return std::nullopt;
        event.frequencies.push_back(*frequency);
        if (plus == std::string_view::npos) return event;
        rest.remove_prefix(plus + 1);
    }
}

}  // namespace

std::optional<Pattern> ParsePattern(std::string_view text, std::string& error) {
    Pattern pattern;
    std::istringstream tokens{std::string(text)};
    std::string token;
    bool holding = false;
    while (tokens >> token) {
        if (token == "|") continue;
        // "C3 | - ." has length 3 and one event, at step 0 and held for 2 steps.
        const int step = pattern.length++;
        if (token == ".") {
            holding = false;
            continue;
        }
        if (token == "-") {
            // `holding` is true only once an event has been pushed, so back() below has something
            // to refer to.
            if (!holding) {
                error = "step " + std::to_string(step) +
                        ": \"-\" holds nothing (it follows a rest or starts the pattern)";
                return std::nullopt;
            }
            ++pattern.events.back().steps;
            continue;
        }
        auto event = ParseEvent(token, step);
        if (!event) {
            error = "step " + std::to_string(step) + ": \"" + token +
                    "\" is neither a note (such as C4, F#3, Bb2, chords joined by +) nor x, X, -, . or |";
            return std::nullopt;
        }
        pattern.events.push_back(std::move(*event));
        holding = true;
    }
    return pattern;
}

}  // namespace synth
