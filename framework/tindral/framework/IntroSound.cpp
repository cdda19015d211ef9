/*
 * Uses a pointer to its own settings as a pending flag: enabling sets it, and the first update
 * that finds channels plays the sound and clears it.
 */
#include "framework/tindral/framework/IntroSound.h"

#include "framework/tindral/framework/AudioChannels.h"

SL_REFLECT(Quarnel::Tindral::Framework::IntroSound) {
    t.Field("audioProperties", &Quarnel::Tindral::Framework::IntroSound::audioProperties);
}

namespace Quarnel::Tindral::Framework {

void IntroSound::OnEnable() {
    _audioProperties = &audioProperties;
}

void IntroSound::Update() {
    if (!_audioProperties || !AudioChannels::channels) return;
    _audioProperties->Play();
    // Cleared whatever Play returned, so a muted or dropped sound is not retried.
    _audioProperties = nullptr;
}

}  // namespace Quarnel::Tindral::Framework
