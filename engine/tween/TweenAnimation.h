#pragma once
// TweenAnimation: a designer-set tween that plays while the component is enabled.
//
// Every enable puts the target back as it was before the first play and starts the
// tween afresh from there (with autoPlay); disabling kills the tween and puts the target
// back again, so an animation never leaves a half-played state behind (a blinking
// sprite is visible again, a shaken camera back in place).
//
// `endValue` is the end position, scale or Euler angles, the punch vector or the shake
// strength. `Blink` toggles the alpha of the target's Tintable between its value at rest
// and 0 every `blinkInterval` seconds for `duration` seconds, ending visible; it ignores
// the easing. `target` defaults to this object.

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class TweenAnimationType {
    Move,
    LocalMove,
    Scale,
    Rotate,
    Color,
    Fade,
    PunchPosition,
    PunchScale,
    ShakePosition,
    ShakeScale,
    Blink,
};

class Tintable;

class TweenAnimation : public Behaviour {
    SL_COMPONENT(TweenAnimation, Behaviour)
public:
    TweenAnimationType animationType = TweenAnimationType::Move;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Vector3 endValue{0, 0, 0};
    Color endColor = Color::White();
    float endAlpha = 0;
    bool isRelative = false;
    bool isFrom = false;
    bool autoPlay = true;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    float blinkInterval = 0.2f;
    int vibrato = 10;
    Ref<GameObject> target;

    void OnEnable() override;
    void OnDisable() override;

    // Resumes a paused tween, or starts one from the rest state.
    void Play();
    void Pause();
    // Back to the rest state and playing from the start.
    void Restart();
    // Stops the tween where it is.
    void Kill();

    const TweenHandle& tween() const { return tween_; }

private:
    struct Rest {
        Vector3 localPosition{0, 0, 0};
        Quaternion localRotation = IdentityQuaternion();
        Vector3 localScale{1, 1, 1};
        Color tint;
    };

    GameObject* TargetObject() const;
    Tintable* TargetTintable(GameObject* go) const;
    void CaptureRest(GameObject* go);
    void RestoreRest() const;
    // The tween with every setting applied.
    TweenHandle Build(GameObject* go) const;
    TweenHandle Create(GameObject* go, Tintable* tint) const;
    TweenHandle CreateBlink(Tintable* tintable) const;
    bool TintsTarget() const;
    // Value tweens (towards endValue, endColor or endAlpha) take isRelative and isFrom.
    bool MovesTowardsAnEnd() const;

    TweenHandle tween_;
    Rest rest_;
    bool hasRest_ = false;
};

}  // namespace engine

SL_ENUM(engine::TweenAnimationType, {"Move", 0}, {"LocalMove", 1}, {"Scale", 2}, {"Rotate", 3}, {"Color", 4},
        {"Fade", 5}, {"PunchPosition", 6}, {"PunchScale", 7}, {"ShakePosition", 8}, {"ShakeScale", 9},
        {"Blink", 10})
