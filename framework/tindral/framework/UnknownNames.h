#pragma once
// Warns once per name about lookups that find nothing, so that a wrong id in the data
// shows in the log without filling it every frame.

#include <set>
#include <string>

namespace Quarnel::Tindral::Framework {

class UnknownNames {
public:
    // True the first time `name` is seen (the caller then logs it).
    bool FirstTime(const std::string& name) { return seen_.insert(name).second; }

private:
    std::set<std::string> seen_;
};

}  // namespace Quarnel::Tindral::Framework
