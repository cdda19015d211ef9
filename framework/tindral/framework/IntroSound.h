#pragma once
// IntroSound: a sound played once each time the object is enabled, at the first frame at
// which the audio channels exist (so an object enabled before the scene's channel object
// was created still gets its sound).

#include "framework/tindral/framework/AudioProperties.h"

#include "engine/core/GameObject.h"

namespace Quarnel::Tindral::Framework {

class IntroSound : public engine::Behaviour {
    SL_COMPONENT(IntroSound, engine::Behaviour)
public:
    AudioProperties audioProperties;
    // The sound still waiting to be played, or none.
    const AudioProperties* _audioProperties = nullptr;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Quarnel::Tindral::Framework
