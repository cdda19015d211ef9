/*
 * Moves a content rectangle inside a view in response to drags, scroll steps, scrollbars and its
 * own speed. UpdateBounds measures both in the view's local space, CalculateOffset tells how far
 * the content is past its limits, and the input handlers change the content's anchoredPosition
 * accordingly. LateUpdate then runs the spring and the glide, measures the drag speed, and reports
 * changes to the scrollbars and listeners. The stored bounds describe the content where it was
 * last measured, so they must be refreshed after a move before offsets are taken from them.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiMath.h"

#include <cmath>
#include <limits>

namespace engine {

SL_REFLECT(ScrollRect) {
    t.Field("content", &ScrollRect::content);
    t.Field("viewport", &ScrollRect::viewport);
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    t.Field("movementType", &ScrollRect::movementType);
    t.Field("elasticity", &ScrollRect::elasticity);
    t.Field("inertia", &ScrollRect::inertia);
    t.Field("decelerationRate", &ScrollRect::decelerationRate);
    t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    t.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
    t.Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
    t.Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    t.Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    t.Method("StopMovement", &ScrollRect::StopMovement);
}

namespace {

// Offsets smaller than this count as none: the spring back ends there.
constexpr float kSettled = 0.001f;

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return;
    viewBounds_ = view->rect();
    // The content's corners go through screen pixels into the view's space, so the two need not
    // share a parent or a scale. The box around them also covers content that is rotated against
    // the view.
    const Matrix4 toView = glm::inverse(view->localToScreenMatrix());
    Vector2 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vector2& corner : corners) {
        const Vector2 p(toView * Vector4(corner, 0.f, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view behaves as if it filled the view, placed by its pivot.
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds_.size()[axis] - size[axis];
        if (excess <= 0) continue;
        // The added room is split by the pivot. Content 100 high in a view of 400 with pivot y 1
        // has an excess of 300: the centre drops by 150 and the size becomes 400, so the top edge
        // stays put and the box grows downwards.
        centre[axis] -= excess * (c->pivot[axis] - 0.5f);
        size[axis] = viewBounds_.size()[axis];
    }
    contentBounds_ = Rect::FromMinMax(centre - size * 0.5f, centre + size * 0.5f);
}

// Passing `delta` lets a caller test a move before making it. UpdateBounds makes the content box
// at least as large as the view, so a gap can open at only one end of an axis. With the view
// starting at 0 and the content's low edge at 30, the offset is -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0, 0);
    if (movementType == MovementType::Unrestricted) return offset;
    const bool allowed[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) continue;
        const float lo = contentBounds_.min()[axis] + delta[axis];
        const float hi = contentBounds_.max()[axis] + delta[axis];
        const float towardsMin = viewBounds_.min()[axis] - lo;  // < 0: a gap at the low end
        const float towardsMax = viewBounds_.max()[axis] - hi;  // > 0: a gap at the high end
        if (towardsMin < -kSettled)
            offset[axis] = towardsMin;
        else if (towardsMax > kSettled)
            offset[axis] = towardsMax;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    // An axis that may not scroll keeps its present position, whatever the caller worked out for
    // it.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    // Measured again at once, so that offsets taken after this call belong to the new position.
    UpdateBounds();
}

bool ScrollRect::LocalPointer(Vector2 screen, Vector2& local) const {
    RectTransform* view = viewRect();
    if (!view) return false;
    local = view->ScreenToLocalPoint(screen);
    return true;
}

void ScrollRect::Validate(DataChecker& checker) const {
    if (!content.wasAssigned()) checker.Warning("ScrollRect has no content to scroll");
}

// ---- dragging ------------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A glide still under way stops here, before the drag itself has begun.
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    // LocalPointer also stores the starting point. When it fails, dragging_ stays unset and the
    // OnDrag calls that follow do nothing.
    if (!content || !LocalPointer(eventData.position, pointerStart_)) return;
    UpdateBounds();
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    Vector2 local;
    if (!dragging_ || !content || !LocalPointer(eventData.position, local)) return;
    UpdateBounds();
    // Worked out from the start of the drag and not from the last move, so corrections at the
    // limits do not add up: the content meets the pointer again when it returns.
    Vector2 position = contentStart_ + (local - pointerStart_);
    // The bounds belong to the content's current position, so the offset is asked for the
    // difference from there.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The content has just been put back at its limit; subtracting RubberDelta lets it go past
        // again by that amount, instead of by the full distance the pointer has gone.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // The velocity is kept, and LateUpdate carries the glide on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
    if (!content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // A wheel with one axis scrolls whichever axis the view has.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta = {0, delta.x};
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta = {delta.y, 0};
    // Scrolling towards the top (or right) of the page moves the content down (or left).
    Vector2 position = content->anchoredPosition - delta * scrollSensitivity;
    // Only Clamped is corrected here. Elastic content may overshoot, and LateUpdate springs it
    // back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

// ---- the frame ---------------------------------------------------------------------

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // The scrollbar fields are public and may change at any time, so the listeners are moved over
    // when they no longer match.
    if (linked_[0] != horizontalScrollbar || linked_[1] != verticalScrollbar) {
        UnlinkScrollbars();
        LinkScrollbars();
    }
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && dt > 0 && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes over an axis only while it is past its limit; the other axis can
            // glide in the same frame. The speed is handed to SmoothDamp and stored again, so a
            // glide runs into the spring without a jump.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second, however many frames that took.
                // Speeds below 1 unit per second are cut to zero, or the glide would never quite
                // end.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition);
        SetContentAnchoredPosition(position);
        // The content may have moved, and the scrollbars below need the offset that is left.
        offset = CalculateOffset({0, 0});
    }
    if (dragging_ && inertia && dt > 0) {
        const Vector2 moved = (c->anchoredPosition - previousPosition_) / dt;
        // Blends the measured speed in gradually, so one uneven frame does not decide the glide.
        // With dt 0.02 the weight is 0.2: from 0 towards 500 gives 100. The cap of 1 keeps frames
        // longer than 0.1 s from overshooting. previousPosition_ must still hold last frame's
        // value here.
        velocity_ += (moved - velocity_) * std::min(1.f, dt * 10.f);
    }
    const bool changed = !hasPrevious_ || c->anchoredPosition != previousPosition_ ||
                         viewBounds_ != previousView_ || contentBounds_ != previousContent_;
    // Stored before the listeners run, so a move made by one of them is noticed in the next frame.
    previousPosition_ = c->anchoredPosition;
    previousView_ = viewBounds_;
    previousContent_ = contentBounds_;
    hasPrevious_ = true;
    if (!changed) return;
    UpdateScrollbars(offset);
    valueChanged.Invoke(normalizedPosition());
}

// ---- normalised position -------------------------------------------------------------

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float past = viewBounds_.min()[axis] - contentBounds_.min()[axis];
    // With nothing hidden there is no range to divide by, so the result is just one end or the
    // other.
    if (hidden <= 0) return past > 0 ? 1.f : 0.f;
    // With the view from 0 to 400 and the content from -300 to 700, 600 is hidden and 300 lies
    // below the view, which gives 0.5.
    return past / hidden;
}

Vector2 ScrollRect::normalizedPosition() {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The reverse of NormalizedPosition: with 600 hidden, a value of 0.25 puts the content's low
    // edge 150 below the view's. The value is not clamped, so one outside 0..1 places the content
    // past its end.
    const float wantedMin = viewBounds_.min()[axis] - value * hidden;
    Vector2 anchored = c->anchoredPosition;
    const float target = anchored[axis] + wantedMin - contentBounds_.min()[axis];
    // A difference this small counts as already there, which also leaves the velocity alone.
    if (std::fabs(anchored[axis] - target) <= 0.01f) return;
    anchored[axis] = target;
    // Set directly, so this works on an axis the user may not scroll. valueChanged is not raised
    // here; LateUpdate finds the change and reports it.
    c->anchoredPosition = anchored;
    velocity_[axis] = 0;
    UpdateBounds();
}

// ---- scrollbars --------------------------------------------------------------------

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        const float contentSize = contentBounds_.size()[axis];
        // Stretching past an end shortens the bar: a view of 400 on content of 1000 gives 0.4, and
        // 0.3 with an offset of 100.
        const float shown = viewBounds_.size()[axis] - std::fabs(offset[axis]);
        bar->SetSize(contentSize > 0 ? Clamp01(shown / contentSize) : 1.f);
        // Set without notifying, since the listener added in LinkScrollbars would move the content
        // in answer.
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

void ScrollRect::LinkScrollbars() {
    Ref<Scrollbar> bars[2] = {horizontalScrollbar, verticalScrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        // Remembers which bar received the listener, so UnlinkScrollbars can find it after the
        // public field has changed. Old links must be removed before this runs, as it overwrites
        // them.
        linked_[axis] = bars[axis];
        Scrollbar* bar = bars[axis].get();
        listeners_[axis] =
            bar ? bar->valueChanged.AddListener([this, axis](float v) { SetNormalizedPosition(v, axis); })
                : 0;
    }
}

void ScrollRect::UnlinkScrollbars() {
    for (int axis = 0; axis < 2; ++axis) {
        // A bar that no longer resolves is skipped, and its entry is cleared all the same.
        if (Scrollbar* bar = linked_[axis].get()) bar->valueChanged.RemoveListener(listeners_[axis]);
        linked_[axis] = nullptr;
        listeners_[axis] = 0;
    }
}

void ScrollRect::OnUiEnable() {
    LinkScrollbars();
}

void ScrollRect::OnUiDisable() {
    // The listeners hold a pointer to this object, so they are taken off while it is disabled.
    // Clearing the drag and the speed keeps an old movement from resuming when it is enabled
    // again.
    UnlinkScrollbars();
    dragging_ = false;
    velocity_ = {0, 0};
}

}  // namespace engine
