#pragma once
// SpriteToScreenSize: scales a backdrop uniformly, before its first frame, so that its
// sprite covers the main camera's view (Fill: both ways) or spans its width (Horizontal)
// or height (Vertical).

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quarnel::Salvex::Framework {

class SpriteToScreenSize : public engine::Behaviour {
    SL_COMPONENT(SpriteToScreenSize, engine::Behaviour)
public:
    enum class Mode { Fill = 0, Horizontal = 1, Vertical = 2 };

    class AdditionalSettings {
    public:
        // The object's own when not set.
        engine::Ref<engine::SpriteRenderer> spriteRenderer;
    };

    Mode mode = Mode::Fill;
    AdditionalSettings additionalSettings;

    void Start() override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::SpriteToScreenSize::Mode, {"Fill", 0}, {"Horizontal", 1}, {"Vertical", 2})

SL_STRUCT(Quarnel::Salvex::Framework::SpriteToScreenSize::AdditionalSettings) {
    t.Field("spriteRenderer",
            &Quarnel::Salvex::Framework::SpriteToScreenSize::AdditionalSettings::spriteRenderer);
}
