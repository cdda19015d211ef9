/*
 * Pads text on the left with zeros to a minimum length.
 */
#include "framework/tindral/framework/StringHelpers.h"

namespace Quarnel::Tindral::Framework {

std::string StringHelpers::Format(const std::string& str, int chars) {
    // Returning here keeps the unsigned subtraction below from wrapping.
    if (chars <= 0 || str.size() >= static_cast<size_t>(chars)) return str;
    return std::string(static_cast<size_t>(chars) - str.size(), '0') + str;
}

}  // namespace Quarnel::Tindral::Framework
