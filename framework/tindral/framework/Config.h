#pragma once
// Config: free key/value text pairs for the game's own use (per player, per scene). The
// framework fills none of it and defines no lookup by key: the game reads and writes
// the array directly.

#include "engine/core/Reflection.h"

#include <string>
#include <vector>

namespace Quarnel::Tindral::Framework {

class Config {
public:
    class Data {
    public:
        std::string key;
        std::string value;
    };

    std::vector<Data> data;

    // One "key=value" line per entry, in array order, joined by "\n" (none after the
    // last); empty for an empty array.
    std::string ToString() const;
};

}  // namespace Quarnel::Tindral::Framework

SL_STRUCT(Quarnel::Tindral::Framework::Config::Data) {
    t.Field("key", &Quarnel::Tindral::Framework::Config::Data::key);
    t.Field("value", &Quarnel::Tindral::Framework::Config::Data::value);
}

SL_STRUCT(Quarnel::Tindral::Framework::Config) {
    t.Field("data", &Quarnel::Tindral::Framework::Config::data);
}
