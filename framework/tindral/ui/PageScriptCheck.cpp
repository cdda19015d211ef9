// PageEngine::CheckScript: the designer's view of a script before it runs. The run
// itself ignores unknown keys silently, as the format says; the data check names them.

#include "framework/tindral/ui/PageEngine.h"
#include "framework/tindral/ui/PageKeys.h"
#include "framework/tindral/ui/PageStrings.h"
#include "framework/tindral/ui/PageValues.h"

#include <fmt/format.h>

namespace Quarnel::Tindral::UI {

namespace {
// Counted in bytes, not characters, so a line of multi-byte text shows fewer than 60 characters
// before the dots.
constexpr size_t kShown = 60;

std::string Shown(std::string_view line) {
    const std::string_view cut = PageStrings::CutUtf8(line, kShown);
    return std::string(cut) + (cut.size() < line.size() ? "..." : "");
}

// What is wrong with `value` for `key`; empty when nothing is.
std::string ValueProblem(PageKey key, std::string_view value) {
    switch (PageKeys::KindOf(key)) {
        case PageValueKind::Float:
            return PageValues::Float(value) ? "" : "is not a number (with '.' for the decimal point)";
        case PageValueKind::Int:
            return PageValues::Int(value) ? "" : "is not a whole number";
        case PageValueKind::Colour:
            // Only success matters here, so the colour whose alpha a three-part value would keep
            // can be a default one.
            return PageValues::Colour(value, {}) ? "" : "is not a colour (r,g,b or r,g,b,a)";
        case PageValueKind::Alignment:
            // The comparison is exact, without the trimming that numbers get: " left" is reported
            // while " 5" passes as a number.
            return value == "left" || value == "middle" || value == "right" ? ""
                                                                            : "is not left, middle or right";
        case PageValueKind::Slot: {
            // Int trims and accepts a leading "+", so " +3 " is a valid slot; "16" reads as a
            // number but fails the range test below.
            const auto slot = PageValues::Int(value);
            return slot && *slot >= 0 && *slot < PageEngine::kPresetSlots ? ""
                                                                          : "is not a preset slot (0 to 15)";
        }
        default:
            return "";
    }
}

// The tests run in a fixed order and the first that applies gives the message, so a line yields at
// most one problem. An empty result means that there is nothing to report.
std::string LineProblem(std::string_view line, const std::string& dataBreak) {
    if (line.empty() || line == "reset") return "";
    const size_t equals = PageStrings::Count(line, '=');
    if (equals == 0) return "";  // a line without "=" is a remark
    if (equals > 1) return "has more than one '=': the line is ignored";
    const size_t eq = line.find('=');
    const std::string_view key = line.substr(0, eq);
    const auto found = PageKeys::Find(key);
    if (!found) {
        // The exact key has already failed; the trimmed one is looked up only to choose a more
        // helpful message, and the line still counts as a problem.
        if (PageKeys::Find(PageStrings::Trim(key)))
            return "has white space around its key: the line is ignored (write it without)";
        return fmt::format("has the unknown key '{}': the line is ignored", key);
    }
    std::string_view value = line.substr(eq + 1);
    // Only the first character of `dataBreak` ends the value: with "&", the value "5&x" is checked
    // as "5". Without that character find gives npos and the whole value stays. A background
    // image's value is not cut.
    if (*found != PageKey::BackgroundImage && !dataBreak.empty())
        value = value.substr(0, value.find(dataBreak[0]));
    const std::string problem = ValueProblem(*found, value);
    return problem.empty() ? "" : fmt::format("'{}' {}", value, problem);
}
}  // namespace

std::vector<std::string> PageEngine::CheckScript(std::string_view script, const std::string& dataBreak) {
    std::vector<std::string> problems;
    std::string repaired;
    if (!PageStrings::ValidUtf8(script)) {
        problems.push_back("the page script is not valid UTF-8 (bad bytes show as U+FFFD)");
        // The lines below are views into this text, so `repaired` is declared at function level to
        // outlive the loop.
        repaired = PageStrings::RepairUtf8(script);
        script = repaired;
    }
    size_t more = 0, number = 0;
    for (std::string_view line : PageStrings::ScriptLines(script)) {
        ++number;
        const std::string problem = LineProblem(line, dataBreak);
        if (problem.empty()) continue;
        // The UTF-8 message above counts towards the limit too. Problems past it are only counted,
        // and the closing summary comes on top, so the list holds at most kMaxReports + 1 entries.
        if (problems.size() >= static_cast<size_t>(kMaxReports)) {
            ++more;
            continue;
        }
        problems.push_back(fmt::format("page script line {} '{}' {}", number, Shown(line), problem));
    }
    if (more > 0) problems.push_back(fmt::format("and {} more problems in the page script", more));
    return problems;
}

}  // namespace Quarnel::Tindral::UI
