/*
 * Turns the pointer's state for one frame into UI events. Process lays out the canvases, raycasts
 * once, then handles press, drag and release in that order, so a tap that starts and ends within
 * one frame still gets its down, up and click. data_ carries the gesture from frame to frame: the
 * press picks the objects that later drag and release events go to, and the release clears them.
 * Enabled instances share one registry, whose front entry is current.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {

SL_REFLECT(EventSystem) {
    t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

namespace {

// A local static is built on first use, so it exists whenever the first event system registers.
std::vector<EventSystem*>& registry() {
    static std::vector<EventSystem*> all;
    return all;
}

// Climbs from a until it reaches an object that b lies under. Null, for a missing object or
// separate trees, makes MoveEnter run all the way to the roots.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    return nullptr;
}

int TapCount() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).tapCount : 1;
}

}  // namespace

EventSystem* EventSystem::current() {
    return registry().empty() ? nullptr : registry().front();
}

EventSystem::~EventSystem() {
    // Does nothing when OnUiDisable has already removed it.
    std::erase(registry(), this);
}

void EventSystem::OnUiEnable() {
    registry().push_back(this);
}

void EventSystem::OnUiDisable() {
    std::erase(registry(), this);
    // Forgets a gesture in progress without sending up, exit or end-drag events; the selection
    // stays.
    data_ = {};
}

void EventSystem::DumpState(Json& out) const {
    const GameObject* selected = selected_.get();
    out["currentSelectedGameObject"] = selected ? Json(selected->name()) : Json(nullptr);
    out["pointerOverGameObject"] = pointerOver_;
}

void EventSystem::Process() {
    Canvas::UpdateAll(true);
    const Vector2 position(Input::mousePosition());
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    const bool released = Input::GetMouseButtonUp(0);
    GameObject* hit = Canvas::RaycastAll(position);
    pointerOver_ = hit != nullptr;
    // A new touch can land far from the last position. Zero keeps that jump from being reported as
    // movement, and makes ProcessDrag return early on the press frame.
    data_.delta = pressed ? Vector2(0, 0) : position - data_.position;
    data_.position = position;
    data_.currentRaycast = hit;
    if (pressed) {
        // Enter events go out before the down event of the same press.
        MoveEnter(hit);
        ProcessPress(hit);
    }
    if (held) {
        MoveEnter(hit);
        ProcessDrag();
    }
    if (released) ProcessRelease(hit);
}

void EventSystem::ProcessPress(GameObject* hit) {
    data_.pressPosition = data_.position;
    data_.rawPointerPress = hit;
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.clickCount = TapCount();
    // Done before the down handlers run, so a selection they make is not cleared here.
    DeselectIfSelectionChanged(hit);
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An object that answers only clicks must still be remembered as pressed, or the release would
    // find nothing to click.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    data_.pointerPress = press;
    // Looked up separately from the press, so a button can take the press while a parent of it
    // takes the drag.
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    data_.pointerDrag = drag;
    ExecuteEvent<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::ProcessDrag() {
    GameObject* drag = data_.pointerDrag.get();
    if (!drag || data_.delta == Vector2(0, 0)) return;
    if (!data_.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        const Vector2 travel = data_.position - data_.pressPosition;
        // Squared lengths avoid a root. With a threshold of 10, travel of (6, 7) gives 85 and
        // waits; (6, 8) gives 100 and starts the drag.
        if (data_.useDragThreshold && glm::dot(travel, travel) < threshold * threshold) return;
        ExecuteEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
    }
    // A drag taken by another object than the pressed one ends the press: no click.
    if (GameObject* press = data_.pointerPress.get(); press && press != drag) {
        ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        data_.eligibleForClick = false;
        // Cleared so that ProcessRelease does not send a second up.
        data_.pointerPress = nullptr;
    }
    ExecuteEvent<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::ProcessRelease(GameObject* hit) {
    GameObject* press = data_.pointerPress.get();
    ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Compares the click handlers rather than the objects hit, so a press on a button's label and
    // a release on its icon still make a click.
    if (press && data_.eligibleForClick && press == GetEventHandler<IPointerClickHandler>(hit))
        ExecuteEvent<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    // dragging is set only after begin drag was sent, so an end never comes without a begin.
    if (data_.dragging)
        ExecuteEvent<IEndDragHandler>(data_.pointerDrag.get(),
                                      [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    // Reset only after the events above, whose handlers can still read these fields.
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
    data_.eligibleForClick = false;
    // A finger that lifts leaves whatever it was over.
    MoveEnter(nullptr);
}

void EventSystem::MoveEnter(GameObject* target) {
    GameObject* old = data_.pointerEnter.get();
    if (old == target) return;
    GameObject* common = CommonAncestor(old, target);
    // Runs from the innermost object outwards and stops below the common ancestor. Moving from
    // child B to child C of A exits B and enters C, while A hears nothing.
    for (Transform* t = old ? old->transform() : nullptr; t && t->gameObject() != common; t = t->parent())
        ExecuteEvent<IPointerExitHandler>(t->gameObject(),
                                          [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    data_.pointerEnter = target;
    for (Transform* t = target ? target->transform() : nullptr; t && t->gameObject() != common;
         t = t->parent())
        ExecuteEvent<IPointerEnterHandler>(t->gameObject(),
                                           [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::DeselectIfSelectionChanged(GameObject* hit) {
    // Pressing a child of the selected selectable resolves to that same selectable, so the
    // selection is kept.
    if (GetEventHandler<Selectable>(hit) != selected_.get()) selected_ = nullptr;
}

void EventSystem::Scroll(Vector2 delta) {
    // Between frames the tree may have changed: lay it out before looking into it.
    Canvas::UpdateAll(false);
    data_.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(Canvas::RaycastAll(data_.position),
                                     [&](IScrollHandler& h) { h.OnScroll(data_); });
    // Later pointer events share data_ and must not carry this step.
    data_.scrollDelta = {0, 0};
}

}  // namespace engine
