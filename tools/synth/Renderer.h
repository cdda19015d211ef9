#pragma once
// Renders a sound's voices, song and effects into samples in [-1, 1].

#include "tools/synth/Sound.h"

#include <vector>

namespace synth {

std::vector<float> RenderSound(const SoundSpec& sound);

}  // namespace synth
