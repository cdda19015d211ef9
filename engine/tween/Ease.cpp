/*
 * Computes easing curves as plain functions of a time fraction, with no state. EaseValue clamps
 * the time first and then picks a formula, so the helpers above it can count on t in [0, 1]. The
 * in-out forms join two half-length curves that meet at 0.5. Exponential and elastic curves pin
 * their ends by hand, because their formulas only come close to 0 or 1 there.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back curves swing past their ends; with 0, InBack would be plain t cubed.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that touch 1 wherever they meet, since n equals d squared. At t = 1/d the first
// gives n/(d*d) = 1, and the second gives 0.25 + 0.75 = 1. For t = 0.5 the second applies: the
// offset from 1.5/d is about -0.045, so the result is about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // Without the pin, t = 0 would give about -0.0005 instead of 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    // At t = 0.5 the sine is -1, so both branches below give 0.5 and the curve has no jump.
    const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
    if (t < 0.5f) return -(std::exp2(20 * t - 10) * s) / 2;
    return std::exp2(-20 * t + 10) * s / 2 + 1;
}

float InExpo(float t) {
    return t <= 0 ? 0.f : std::exp2(10 * t - 10);
}
float OutExpo(float t) {
    // At t = 1 the formula alone would stop at 1 - 1/1024, just short of the end.
    return t >= 1 ? 1.f : 1 - std::exp2(-10 * t);
}
float InOutExpo(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
}

// In, out and in-out forms of t^n.
float InPow(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPow(float t, int n) {
    return 1 - std::pow(1 - t, static_cast<float>(n));
}
float InOutPow(float t, int n) {
    // The factor 2^(n-1) brings the first half to 0.5 at the middle: for n = 3, 4 * 0.125 = 0.5.
    if (t < 0.5f) return std::pow(2.f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n));
    return 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

float InOutBack(float t) {
    if (t < 0.5f) return (std::pow(2 * t, 2.f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
    return (std::pow(2 * t - 2, 2.f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InBack:
            // Dips below zero early on: t = 0.5 gives about -0.088.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            // The in form is the out form turned around in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
