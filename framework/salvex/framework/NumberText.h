#pragma once
// Settings written as short texts: one number ("8"), or a range of two numbers separated
// by a comma ("6,10"; items after the second are ignored). Numbers use a point as the
// decimal separator; blanks around them are allowed. Reading allocates nothing.

#include <string>
#include <string_view>

namespace Quarnel::Salvex::Framework {

struct NumberText {
    enum class Kind { Blank, Number, Range, Invalid };
    Kind kind = Kind::Blank;
    float low = 0, high = 0;

    static NumberText Parse(std::string_view text);
    // Only the first item read, as one number (a range counts as invalid).
    static NumberText ParseNumber(std::string_view text);

    // A decimal draw: the number, or a uniform value in the range, both ends included.
    float DrawFloat(float fallback) const;
    // A whole-number draw: the number (truncated), or an integer from the lower bound up
    // to but not including the upper one.
    int DrawInt(int fallback) const;

    // Warns (once per setting and text) that a text is neither a number nor a range.
    static void WarnInvalid(const std::string& owner, const char* setting, const std::string& text);
    // The designer-facing complaint about an invalid text, for Validate.
    static std::string Problem(const char* setting, const std::string& text);
};

}  // namespace Quarnel::Salvex::Framework
