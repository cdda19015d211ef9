/*
 * Shows level progress by scaling its own object along one axis. Awake stores the transform and
 * draws once; Update redraws through the same routine.
 */
#include "framework/tindral/ui/GameProgressBarUI.h"

#include "framework/tindral/framework/GameData.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Tindral::UI::GameProgressBarUI) {
    using C = Quarnel::Tindral::UI::GameProgressBarUI;
    t.Field("mode", &C::mode).Field("reverse", &C::reverse);
}

namespace Quarnel::Tindral::UI {

float GameProgressBarUI::Share(int32_t progress, int32_t progressScale, bool reverse) {
    const float s = static_cast<float>(progressScale);
    const float counted = reverse ? s - static_cast<float>(progress) : static_cast<float>(progress);
    // With 3 of 12 left this gives 0.25, or 0.75 when reversed; the clamp holds the ends when
    // progress is below 0 or above the scale.
    return std::clamp(1.f / s * counted, 0.f, 1.f);
}

void GameProgressBarUI::Awake() {
    _transform = transform();
    _Update();
}

void GameProgressBarUI::Update() {
    _Update();
}

void GameProgressBarUI::_Update() {
    using Framework::GameData;
    // Share divides by the scale, so 0 is turned away here.
    if (!_transform || GameData::progressScale == 0) return;
    const float v = Share(GameData::progress, GameData::progressScale, reverse);
    const Vector3 scale = _transform->localScale();
    const Vector3 target = mode == Mode::Horizontal ? Vector3(v, scale.y, 0) : Vector3(scale.x, v, 0);
    if (target != scale) _transform->SetLocalScale(target);
}

}  // namespace Quarnel::Tindral::UI
