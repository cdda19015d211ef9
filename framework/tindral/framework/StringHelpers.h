#pragma once
// Zero-padding of numbers shown as text.

#include <string>

namespace Quarnel::Tindral::Framework {

class StringHelpers {
public:
    StringHelpers() = delete;

    // `str` with "0" put in front until it is at least `chars` long; unchanged when it
    // already is (or `chars` is 0 or negative). Format("7", 3) is "007".
    static std::string Format(const std::string& str, int chars);
};

}  // namespace Quarnel::Tindral::Framework
