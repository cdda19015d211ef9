#pragma once
// ScrollBoxSwipe: lets the player drag a scroll box's page with the primary pointer
// (mouse button or touch) while it is over the box. The drag feeds a speed (the
// pointer's travel × 10 × the frame time, in world units a frame) that carries the page
// on after release and decays every frame; at either end of the page the page stops and
// bounces back at 5 % of its speed. Unscaled time, so it works while the game is paused.
// A page shorter than the box stays with its top at the box's top.

#include "framework/tindral/ui/ScrollBox.h"

namespace Quarnel::Tindral::UI {

class ScrollBoxSwipe : public engine::Behaviour {
    SL_COMPONENT(ScrollBoxSwipe, engine::Behaviour)
public:
    // When not set, the ScrollBox on the same object.
    engine::Ref<ScrollBox> scrollBox;
    bool horizontal = false;
    bool vertical = true;

    // The current speed, world units a frame.
    engine::Vector3 speed() const { return _speed; }

    void Awake() override;
    void Update() override;
    void Validate(engine::DataChecker& check) const override;
    void DumpState(engine::Json& out) const override;

private:
    engine::Vector3 _previous{0, 0, 0};
    engine::Vector3 _speed{0, 0, 0};
};

}  // namespace Quarnel::Tindral::UI
