/*
 * Turns each trigger callback into an event stamped with the object's position and whether a
 * physics step is running, and sums the events up for the tests.
 */
#include "PhysicsTestSupport.h"

namespace physics_test {

SL_REFLECT(TriggerLog) {}

void TriggerLog::Record(bool enter, Collider2D& other) {
    const PhysicsSystem* s = PhysicsSystem::Current();
    // Without a current system, duringStep is false.
    events.push_back({enter, other.name(), transform()->position().x, s && s->stepping()});
}

int TriggerLog::Count(bool enter) const {
    int n = 0;
    for (const auto& e : events) n += e.enter == enter;
    return n;
}

std::vector<std::string> TriggerLog::Names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back((e.enter ? "+" : "-") + e.other);
    return out;
}

}  // namespace physics_test
