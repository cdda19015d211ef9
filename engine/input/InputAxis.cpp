/*
 * Steps a smoothed axis value towards its raw direction of -1, 0 or 1, by an amount proportional
 * to dt.
 */
#include "engine/input/InputAxis.h"

#include <algorithm>

namespace engine {
namespace {

float MoveTowards(float from, float to, float step) {
    if (from < to) return std::min(from + step, to);
    return std::max(from - step, to);
}

}  // namespace

void InputAxis::Update(bool negative, bool positive, float dt) {
    raw_ = static_cast<float>(positive) - static_cast<float>(negative);
    // Holding both buttons also gives 0, so the value falls back as if neither were held.
    if (raw_ == 0) {
        value_ = MoveTowards(value_, 0, kGravity * dt);
        return;
    }
    if (value_ * raw_ < 0) value_ = 0;
    value_ = std::clamp(MoveTowards(value_, raw_, kSensitivity * dt), -1.f, 1.f);
}

}  // namespace engine
