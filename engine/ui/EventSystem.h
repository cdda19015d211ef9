#pragma once
// EventSystem: routes the primary pointer (touch 0, or the mouse) to the UI, once per
// frame at the input point (driven by the UiSystem, after the InputSystem). The pointer
// goes to the top-most raycast target under it: the top canvas first, and inside a
// canvas the object drawn last. Events then bubble up to the nearest object with a
// handler (see EventHandlers.h).
//
// One per scene; when several are enabled the first one enabled is current and the
// others wait. Pressing a selectable selects it (currentSelectedGameObject); pressing
// anything else, or nothing, clears the selection. IsPointerOverGameObject() tells game
// code whether the pointer is over a raycast target, so it can ignore that input.

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class EventSystem final : public UIBehaviour {
    SL_COMPONENT(EventSystem, UIBehaviour)
public:
    // Screen pixels the pointer must travel while held before a drag begins.
    int pixelDragThreshold = 10;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }
    // The pointer was over a raycast target at this frame's input point.
    bool IsPointerOverGameObject() const { return pointerOver_; }

    // Lays out the UI, then handles this frame's pointer: press, move, drag, release.
    void Process();
    // A scroll-wheel step at the pointer: the application feeds it when it has a wheel.
    void Scroll(Vector2 delta);
    const PointerEventData& pointer() const { return data_; }
    void DumpState(Json& out) const override;

    ~EventSystem() override;

protected:
    void OnUiEnable() override;
    void OnUiDisable() override;

private:
    void ProcessPress(GameObject* hit);
    void ProcessDrag();
    void ProcessRelease(GameObject* hit);
    // Exits the objects the pointer left and enters the ones it reached.
    void MoveEnter(GameObject* target);
    void DeselectIfSelectionChanged(GameObject* hit);

    PointerEventData data_;
    Ref<GameObject> selected_;
    bool pointerOver_ = false;
};

}  // namespace engine
