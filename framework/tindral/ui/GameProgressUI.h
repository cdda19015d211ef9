#pragma once
// GameProgressUI: how much of the level is done, as a percentage ("%" after it by
// default), written every frame: 100 - progress / progressScale × 100, truncated toward
// zero. Before any progress is counted (scale 0) the text is left as it is; a negative
// scale shows 0.

#include "framework/tindral/ui/NumberTextUI.h"

#include <optional>

namespace Quarnel::Tindral::UI {

class GameProgressUI : public NumberTextUI {
    SL_COMPONENT(GameProgressUI, NumberTextUI)
public:
    GameProgressUI() { suffix.assign(1, '%'); }

    // The number shown for `progress` of `progressScale`; none when the text is to stay.
    static std::optional<int64_t> Percentage(int32_t progress, int32_t progressScale);

    void Update() override;
};

}  // namespace Quarnel::Tindral::UI
