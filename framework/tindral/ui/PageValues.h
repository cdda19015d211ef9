#pragma once
// The value formats of page scripts, read culture-independently: numbers with "." as the
// decimal point (white space around them allowed, as the usual number readers do),
// colours as "r,g,b" or "r,g,b,a" floats, booleans ("true" and nothing else is true).
// A value that does not read gives none, so that the caller can ignore the line.

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quarnel::Tindral::UI::PageValues {

// Numbers beyond this size are refused: a page has no use for them, and they would only
// carry the layout into infinities.
inline constexpr float kMaxMagnitude = 1e6f;

// A decimal number; none if it does not read, is not finite or is beyond kMaxMagnitude.
std::optional<float> Float(std::string_view text);
// A whole number in [-kMaxMagnitude, kMaxMagnitude]; none otherwise ("3.5" is none).
std::optional<int32_t> Int(std::string_view text);
// Three or four components; none for any other count or a component that does not read.
// With three the alpha of `current` stays. Components are clamped to [0, 1].
std::optional<engine::Color> Colour(std::string_view text, engine::Color current);
bool Bool(std::string_view text);

}  // namespace Quarnel::Tindral::UI::PageValues
