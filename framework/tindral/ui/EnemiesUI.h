#pragma once
// EnemiesUI: the progress-counted objects of the level still alive (GameData.progress),
// written every frame.

#include "framework/tindral/ui/NumberTextUI.h"

namespace Quarnel::Tindral::UI {

class EnemiesUI : public NumberTextUI {
    SL_COMPONENT(EnemiesUI, NumberTextUI)
public:
    void Update() override;
};

}  // namespace Quarnel::Tindral::UI
