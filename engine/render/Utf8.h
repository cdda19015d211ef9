#pragma once
// Decoding UTF-8 text one code point at a time.

#include <string_view>

namespace engine {

// The code point starting at byte `i`, advancing `i` past it. A malformed sequence gives
// U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace engine
