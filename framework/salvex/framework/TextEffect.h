#pragma once
// TextEffect: floating text in the world that holds still for `sustain` seconds, then over
// `fadeTime` seconds drifts by `velocity` and blends its colour and scale towards
// `targetColor` and `targetScale`, and finally destroys its object. Its renderer stays
// off until its first frame, which takes the colour and scale as they are then as the
// start of the fade: a caller styles the text between Create and that frame.

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace Quarnel::Salvex::Framework {

class TextEffect : public engine::Behaviour {
    SL_COMPONENT(TextEffect, engine::Behaviour)
public:
    float sustain = 0.5f;
    // Counts down while fading.
    float fadeTime = 0.25f;
    engine::Color targetColor{1, 1, 1, 0};
    engine::Vector3 targetScale{1, 1, 1};
    engine::Vector3 velocity{0, 0, 0};
    // The text, which is also its own renderer; found or added when created.
    engine::Ref<engine::TextMesh> textMesh;
    engine::Ref<engine::Renderer> meshRenderer;
    float _fadeTime = 0;
    engine::Vector3 _startScale{1, 1, 1};
    engine::Color _startColor{1, 1, 1, 1};
    float _sustain = 0;

    // A new object named `text` at `position`, showing `text` in `font` (none: the text
    // mesh's own) at `fontSize`, hidden until its first frame.
    static TextEffect* Create(const std::string& text, const engine::Vector3& position,
                              const engine::Asset<engine::Font>& font, int fontSize, float sustain,
                              float fadeTime);

    void Awake() override;
    void Update() override;

private:
    void SetUp();
    void CaptureStart();
};

}  // namespace Quarnel::Salvex::Framework
