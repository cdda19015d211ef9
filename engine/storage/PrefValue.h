#pragma once
// One stored value: a 32-bit signed integer, a 32-bit float or a string. The variant
// index is also the type code kept in the store file, so the order must never change.

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string>;

enum class PrefType : int { Int = 0, Float = 1, String = 2 };

inline PrefType TypeOf(const PrefValue& value) {
    return static_cast<PrefType>(value.index());
}

}  // namespace engine
