/*
 * Converts between key codes and their names by linear search of the enumeration's name table, in
 * which the first match wins.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <cctype>

namespace engine {

const char* KeyCodeName(KeyCode key) {
    for (const auto& [name, value] : EnumNames<KeyCode>::Get())
        if (value == static_cast<int>(key)) return name;
    return "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    const auto sameLetters = [](char a, char b) {
        // tolower is undefined for negative values other than EOF, which a plain char may hold.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    for (const auto& [known, value] : EnumNames<KeyCode>::Get())
        if (std::ranges::equal(std::string_view(known), name, sameLetters))
            return static_cast<KeyCode>(value);
    return std::nullopt;
}

}  // namespace engine
