/*
 * Start caches the renderer on the same object and Show puts the sprite of the current frame into
 * it; nothing here advances _frame.
 */
#include "framework/salvex/framework/SpriteAnimation.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::SpriteAnimation) {
    using C = Quarnel::Salvex::Framework::SpriteAnimation;
    t.Field("sprites", &C::sprites).Field("frameTime", &C::frameTime).Field("_frame", &C::_frame);
    t.Field("_frameTime", &C::_frameTime);
}

namespace Quarnel::Salvex::Framework {

void SpriteAnimation::Start() {
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void SpriteAnimation::Show() const {
    SpriteRenderer* sr = spriteRenderer.get();
    // A frame out of range leaves the previous sprite showing; with no sprites even frame 0 is out
    // of range.
    if (!sr || _frame < 0 || _frame >= frameCount()) return;
    sr->sprite = sprites[static_cast<size_t>(_frame)];
}

void SpriteAnimation::Validate(DataChecker& check) const {
    if (sprites.empty()) check.Warning("sprites is empty: the animation shows nothing");
}

}  // namespace Quarnel::Salvex::Framework
