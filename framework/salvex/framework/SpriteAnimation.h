#pragma once
// SpriteAnimation: what the frame-by-frame sprite animations share: their frames, the
// time per frame, the sprite renderer they draw into (their own object's, taken before
// the first frame) and the current frame with the time since it changed. An animation
// without frames shows nothing and does nothing.

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <vector>

namespace Quarnel::Salvex::Framework {

class SpriteAnimation : public engine::Behaviour {
    SL_COMPONENT(SpriteAnimation, engine::Behaviour)
public:
    std::vector<engine::Asset<engine::Sprite>> sprites;
    // Seconds per frame.
    float frameTime = 0.1f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int32_t _frame = 0;
    float _frameTime = 0;

    void Start() override;
    void Validate(engine::DataChecker& check) const override;

protected:
    int32_t frameCount() const { return static_cast<int32_t>(sprites.size()); }
    // Shows sprite `_frame` when it exists.
    void Show() const;
};

}  // namespace Quarnel::Salvex::Framework
