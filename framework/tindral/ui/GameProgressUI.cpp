#include "framework/tindral/ui/GameProgressUI.h"

#include "framework/tindral/framework/GameData.h"

#include <cmath>

SL_REFLECT(Quarnel::Tindral::UI::GameProgressUI) {}

namespace Quarnel::Tindral::UI {

std::optional<int64_t> GameProgressUI::Percentage(int32_t progress, int32_t progressScale) {
    if (progressScale == 0) return std::nullopt;
    if (progressScale < 0) return 0;
    const float done = 100.f - static_cast<float>(progress) / static_cast<float>(progressScale) * 100.f;
    // |done| stays far below the range of int64, whatever the two counts are.
    return static_cast<int64_t>(std::trunc(done));
}

void GameProgressUI::Update() {
    using Framework::GameData;
    if (const auto number = Percentage(GameData::progress, GameData::progressScale)) Show(*number);
}

}  // namespace Quarnel::Tindral::UI
