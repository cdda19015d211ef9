/*
 * Turns pointer drags into a speed that moves a scroll box's content. Each frame adds the
 * pointer's travel to the speed, clears the locked axes, moves the content, clamps it to the
 * page's ends and finally damps the speed.
 */
#include "framework/tindral/ui/ScrollBoxSwipe.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Tindral::UI::ScrollBoxSwipe) {
    using C = Quarnel::Tindral::UI::ScrollBoxSwipe;
    t.Field("scrollBox", &C::scrollBox).Field("horizontal", &C::horizontal).Field("vertical", &C::vertical);
}

namespace Quarnel::Tindral::UI {

namespace {
constexpr float kDragGain = 10;
// Negative, so the direction turns round: hitting an end at 10 units a frame leaves -0.5.
constexpr float kBounce = -0.05f;
constexpr float kDamping = 0.99f;

bool IsZero(const Vector3& v) {
    return glm::dot(v, v) < 1e-10f;
}
}  // namespace

void ScrollBoxSwipe::Awake() {
    if (!scrollBox) scrollBox = GetComponent<ScrollBox>();
}

void ScrollBoxSwipe::Update() {
    ScrollBox* box = scrollBox.get();
    if (!box) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector3 pointer = Input::mousePosition();
    // A zero position means that no drag is under way; taking the current pointer makes the first
    // frame of a press add no travel.
    if (IsZero(_previous)) _previous = pointer;
    if (Input::GetMouseButton(0) && box->isMouseOver()) {
        if (IsZero(_previous)) _previous = pointer;
        // A travel of 20 pixels in a frame of 1/60 s adds 20 * 10 / 60, about 3.3 units a frame.
        _speed += (pointer - _previous) * kDragGain * dt;
        _previous = pointer;
    } else {
        _previous = {0, 0, 0};  // the next press starts without a jump
    }
    // The drag feeds both axes, so a locked one has to be cleared before the move.
    if (!horizontal) _speed.x = 0;
    if (!vertical) _speed.y = 0;
    box->MoveContent({_speed.x, _speed.y});

    if (box->ContentY() < 0) {
        box->SetContentY(0);
        _speed *= kBounce;
    }
    // The bottom end: the page's last part at the box's bottom edge; a page shorter than
    // the box has none below its top.
    const float bottom = std::max(0.f, box->contentHeight - box->size().y);
    if (box->ContentY() > bottom) {
        box->SetContentY(bottom);
        _speed *= kBounce;
    }
    // The divisor is at least 1, so a long frame slows the page but cannot reverse it. At 1/60 s
    // the factor is 1 / 1.0165, about 0.984.
    _speed *= 1 / (dt * kDamping + 1);
}

void ScrollBoxSwipe::Validate(DataChecker& check) const {
    if (!scrollBox && !GetComponent<ScrollBox>())
        check.Warning("has no scroll box: set 'scrollBox' or add a ScrollBox to its object");
}

void ScrollBoxSwipe::DumpState(Json& out) const {
    out["speed"] = Json::array({_speed.x, _speed.y, _speed.z});
}

}  // namespace Quarnel::Tindral::UI
