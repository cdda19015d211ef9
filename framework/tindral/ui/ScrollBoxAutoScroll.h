#pragma once
// ScrollBoxAutoScroll: rolls a scroll box's page upwards at `speed` world units a second
// of unscaled time (so it rolls on while the game is paused), credits style. Once the
// page has a height it starts just below the box; when it has rolled out at the top it
// starts from below again.

#include "framework/tindral/ui/ScrollBox.h"

namespace Quarnel::Tindral::UI {

class ScrollBoxAutoScroll : public engine::Behaviour {
    SL_COMPONENT(ScrollBoxAutoScroll, engine::Behaviour)
public:
    // When not set, the ScrollBox on the same object.
    engine::Ref<ScrollBox> scrollBox;
    float speed = 50;

    void Awake() override;
    void Update() override;
    void Validate(engine::DataChecker& check) const override;
    void DumpState(engine::Json& out) const override;

private:
    bool placed_ = false;
};

}  // namespace Quarnel::Tindral::UI
