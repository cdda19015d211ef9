/*
 * Turns a setting's text into a tagged value that can then be drawn from repeatedly. Parsing sorts
 * the text into blank, number, range or invalid and logs nothing; the draw methods return the
 * caller's fallback for blank and invalid, so the kind need not be tested first. Reporting a bad
 * text is a separate call.
 */
#include "framework/salvex/framework/NumberText.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <charconv>
#include <cmath>
#include <set>

namespace Quarnel::Salvex::Framework {

namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool ReadNumber(std::string_view s, float& out) {
    s = Trim(s);
    if (s.empty()) return false;
    // from_chars accepts a leading minus but no plus, so "+5" must lose its sign first.
    if (s.front() == '+') s.remove_prefix(1);
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text has to be used up, so "8x" fails; "inf" and "nan" do parse and are turned
    // away by the finite test.
    return error == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

NumberText NumberText::Parse(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return {};
    const size_t comma = text.find(',');
    NumberText n;
    if (comma == std::string_view::npos) {
        if (!ReadNumber(text, n.low)) return {Kind::Invalid};
        n.high = n.low;
        n.kind = Kind::Number;
        return n;
    }
    std::string_view rest = text.substr(comma + 1);
    const size_t second = rest.find(',');
    if (second != std::string_view::npos) rest = rest.substr(0, second);
    // "3, 6, 9" gives 3 and 6, while "5," is invalid because its second item is empty.
    if (!ReadNumber(text.substr(0, comma), n.low) || !ReadNumber(rest, n.high)) return {Kind::Invalid};
    n.kind = Kind::Range;
    return n;
}

NumberText NumberText::ParseNumber(std::string_view text) {
    NumberText n = Parse(text);
    if (n.kind == Kind::Range) n.kind = Kind::Invalid;
    return n;
}

float NumberText::DrawFloat(float fallback) const {
    switch (kind) {
        case Kind::Number:
            return low;
        case Kind::Range:
            return engine::Random::Range(low, high);
        default:
            return fallback;
    }
}

int NumberText::DrawInt(int fallback) const {
    switch (kind) {
        case Kind::Number:
            return static_cast<int>(low);
        case Kind::Range:
            // Both bounds lose their fraction before the draw: "2.5,6.9" yields 2, 3, 4 or 5.
            return engine::Random::Range(static_cast<int>(low), static_cast<int>(high));
        default:
            return fallback;
    }
}

std::string NumberText::Problem(const char* setting, const std::string& text) {
    return std::string(setting) + " \"" + text +
           "\" is neither a number nor a range of two numbers separated by a comma (\"3,6\")";
}

void NumberText::WarnInvalid(const std::string& owner, const char* setting, const std::string& text) {
    static std::set<std::string> reported;
    // The line breaks keep the three parts apart in the key; insert reports false for a key
    // already present, which silences repeats.
    if (!reported.insert(owner + '\n' + setting + '\n' + text).second) return;
    engine::Log::Warning("'{}': {}; using its fallback", owner, Problem(setting, text));
}

}  // namespace Quarnel::Salvex::Framework
