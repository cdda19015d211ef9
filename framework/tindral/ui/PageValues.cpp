/*
 * Turns the text of a script value into a number, colour or boolean. Float and Int share one
 * reader that must consume the whole trimmed text, then apply their own range limits; Colour reads
 * each component through Float.
 */
#include "framework/tindral/ui/PageValues.h"

#include "framework/tindral/ui/PageStrings.h"

#include <charconv>
#include <cmath>

namespace Quarnel::Tindral::UI::PageValues {

namespace {
// The number's characters: white space around it dropped, a leading "+" allowed.
std::string_view NumberPart(std::string_view text) {
    text = PageStrings::Trim(text);
    // from_chars accepts no leading "+", so one is dropped here. A second sign keeps it in place,
    // which makes "+-5" fail instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> Read(std::string_view text) {
    text = NumberPart(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure too: "12px" is no number, and "3.5" is no whole number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<float> Float(std::string_view text) {
    const auto value = Read<float>(text);
    // from_chars also reads "inf" and "nan", so finiteness needs its own test.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > kMaxMagnitude) return std::nullopt;
    return value;
}

std::optional<int32_t> Int(std::string_view text) {
    const auto value = Read<int32_t>(text);
    // Widened first, because the absolute value of the smallest int32_t does not fit in 32 bits.
    if (!value || std::abs(static_cast<int64_t>(*value)) > static_cast<int64_t>(kMaxMagnitude))
        return std::nullopt;
    return value;
}

std::optional<engine::Color> Colour(std::string_view text, engine::Color current) {
    float c[4] = {current.r, current.g, current.b, current.a};
    int count = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Reached with four components only after another comma, so "1,1,1,1," is refused as well.
        if (count == 4) return std::nullopt;  // a fifth component
        const auto part = Float(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (!part) return std::nullopt;
        c[count++] = std::clamp(*part, 0.f, 1.f);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (count < 3) return std::nullopt;
    return engine::Color(c[0], c[1], c[2], c[3]);
}

bool Bool(std::string_view text) {
    return text == "true";
}

}  // namespace Quarnel::Tindral::UI::PageValues
