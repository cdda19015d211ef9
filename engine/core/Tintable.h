#pragma once
// Anything drawn with a colour (sprites, UI images and texts, world text). Tweens and
// effects fade and tint through this, without knowing the renderer behind it.

#include "engine/core/Math.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void SetTint(const Color& c) = 0;
};

}  // namespace engine
