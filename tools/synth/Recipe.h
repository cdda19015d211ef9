#pragma once
// Reading the recipe file: a JSON object {"sounds": {"<name>": <sound>, ...}}. The format of
// a sound is described in data/audio/README.md.

#include "tools/synth/Sound.h"

#include <string>
#include <string_view>
#include <vector>

namespace synth {

struct RecipeBook {
    std::vector<SoundSpec> sounds;
    // One line per fault, "<file>: <JSON pointer>: <what is wrong>". A sound with a fault is
    // left out; the others still load.
    std::vector<std::string> errors;
};

RecipeBook ParseRecipes(std::string_view text, const std::string& fileName);
RecipeBook LoadRecipes(const std::string& path);

}  // namespace synth
