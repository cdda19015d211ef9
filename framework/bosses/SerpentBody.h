#pragma once
// SerpentBody: one link of a serpent's chain (a body part or the tail). Every frame it
// turns to face the transform it follows and, when farther than `distanceToHead`, is
// pulled straight towards it to exactly that distance; a link that is closer stays put.
// Links move after the frame's updates, so each follows where its leader is this frame:
// the head makes its links while it wakes up, before it joins the update list itself.

#include "engine/core/GameObject.h"

namespace Quarnel::Wyrmfleet {

class SerpentBody : public engine::Behaviour {
    SL_COMPONENT(SerpentBody, engine::Behaviour)
public:
    // The transform this link follows: the head or the link before it.
    engine::Ref<engine::Transform> head;
    float distanceToHead = 0;

    void LateUpdate() override;
};

}  // namespace Quarnel::Wyrmfleet
