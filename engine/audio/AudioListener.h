#pragma once
// AudioListener: the ear, normally on the camera. 3D voices are attenuated and panned
// by where they are relative to it. With several enabled, the one enabled first hears;
// with none, the ear stays where the last one was (at the origin before any).

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
    SL_COMPONENT(AudioListener, Behaviour)
public:
    // The listener that hears, or null.
    static AudioListener* Current();

    ~AudioListener() override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
