#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

void Forget(AudioListener* l) {
    auto& all = Enabled();
    all.erase(std::remove(all.begin(), all.end(), l), all.end());
}

}  // namespace

SL_REFLECT(AudioListener) {}

// Also here, not only in OnDisable: a listener must never be left behind as a dangling pointer.
AudioListener::~AudioListener() {
    Forget(this);
}

AudioListener* AudioListener::Current() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void AudioListener::OnEnable() {
    Enabled().push_back(this);
}

void AudioListener::OnDisable() {
    Forget(this);
}

}  // namespace engine
