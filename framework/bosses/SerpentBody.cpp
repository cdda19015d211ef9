/*
 * Keeps one link facing its leader and pulls it in when the gap grows too wide; without a leader
 * the link does nothing.
 */
#include "framework/bosses/SerpentBody.h"

#include <cmath>

using namespace engine;

SL_REFLECT(Quarnel::Wyrmfleet::SerpentBody) {
    using C = Quarnel::Wyrmfleet::SerpentBody;
    t.Field("head", &C::head).Field("distanceToHead", &C::distanceToHead);
}

namespace Quarnel::Wyrmfleet {

void SerpentBody::LateUpdate() {
    const Transform* leader = head.get();
    if (!leader) return;
    Transform& t = *transform();
    const Vector3 here = t.position();
    const Vector3 there = leader->position();
    const float angle = std::atan2(there.y - here.y, there.x - here.x);
    t.SetRotation(QuaternionFromEuler({0, 0, angle * kRad2Deg}));
    const float d = glm::distance(here, there);
    if (d <= distanceToHead) return;
    // With d = 1 and distanceToHead = 0.4 the link moves 0.6 along the line to its leader, which
    // leaves 0.4.
    t.SetPosition(here + Vector3(std::cos(angle), std::sin(angle), 0) * (d - distanceToHead));
}

}  // namespace Quarnel::Wyrmfleet
