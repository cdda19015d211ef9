/*
 * Moves a scroll box's content by speed and unscaled frame time, and wraps it from above the box
 * to below it. It depends on the box's recorded size and on the page height known after the box's
 * Start.
 */
#include "framework/tindral/ui/ScrollBoxAutoScroll.h"

#include "engine/core/Time.h"

using namespace engine;

SL_REFLECT(Quarnel::Tindral::UI::ScrollBoxAutoScroll) {
    using C = Quarnel::Tindral::UI::ScrollBoxAutoScroll;
    t.Field("scrollBox", &C::scrollBox).Field("speed", &C::speed);
}

namespace Quarnel::Tindral::UI {

void ScrollBoxAutoScroll::Awake() {
    if (!scrollBox) scrollBox = GetComponent<ScrollBox>();
}

void ScrollBoxAutoScroll::Update() {
    ScrollBox* box = scrollBox.get();
    if (!box) return;
    const float below = -box->size().y;
    // The height is 0 until the page is built, so placement waits for it and then happens once.
    if (!placed_ && box->contentHeight > 0) {
        box->SetContentY(below);
        placed_ = true;
    }
    box->MoveContent({0, speed * Time::unscaledDeltaTime()});
    // Past this offset the page's bottom has left the box's top edge: a page 1000 high in a box
    // 400 high jumps from just over 1000 to -400.
    if (box->ContentY() > box->contentHeight) box->SetContentY(below);
}

void ScrollBoxAutoScroll::Validate(DataChecker& check) const {
    if (!scrollBox && !GetComponent<ScrollBox>())
        check.Warning("has no scroll box: set 'scrollBox' or add a ScrollBox to its object");
}

void ScrollBoxAutoScroll::DumpState(Json& out) const {
    out["placed"] = placed_;
}

}  // namespace Quarnel::Tindral::UI
