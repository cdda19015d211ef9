#pragma once
// CollisionAudio: one entry of the class-wide table of collision sounds, keyed by a pair
// of material names. A contact that leaves one of the two objects alive plays every
// entry whose pair matches the two materials, in either order.

#include "framework/tindral/framework/AudioProperties.h"

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class CollisionAudio : public engine::Behaviour {
    SL_COMPONENT(CollisionAudio, engine::Behaviour)
public:
    std::string material1 = "Metal";
    std::string material2 = "Metal";
    Tindral::Framework::AudioProperties audioProperties;

    // Enabled entries in order of enabling.
    static inline std::vector<engine::Ref<CollisionAudio>> _collisionSound;

    // Plays every entry matching the two materials (as the texts joined in either order).
    static void Play(const std::string& material1, const std::string& material2);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quarnel::Salvex::Framework
