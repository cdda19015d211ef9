#pragma once
// ScrollRect: a view onto content larger than itself. Dragging moves `content` inside the
// viewport (the ScrollRect's own rectangle when `viewport` is not set), on the axes
// allowed. At the ends the content stops (Clamped), stretches and springs back within
// about `elasticity` seconds (Elastic), or goes on (Unrestricted). Released with speed it
// glides on (`inertia`), its speed falling to decelerationRate of itself each second.
// Time is unscaled: scroll views work while the game is paused.
//
// normalizedPosition is (0, 0) with the content's bottom-left at the viewport's
// bottom-left and (1, 1) with its top-right at the viewport's top-right: vertically 1 is
// the top of the content, 0 its bottom. Linked scrollbars show the position and size of
// the view and move the content when dragged. Clipping is a RectMask on the viewport.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect final : public UIBehaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
    SL_COMPONENT(ScrollRect, UIBehaviour)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;  // canvas units per scroll step
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // The normalised position, whenever the content moved.
    UiEvent<Vector2> valueChanged;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;
    void LateUpdate() override;
    void Validate(DataChecker& checker) const override;

protected:
    void OnUiEnable() override;
    void OnUiDisable() override;

private:
    RectTransform* viewRect() const;
    // The viewport and the content (as the view sees it) in the viewport's local space.
    void UpdateBounds();
    // How far the content must move, after moving by `delta`, to be within its limits.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    void LinkScrollbars();
    void UnlinkScrollbars();
    bool LocalPointer(Vector2 screen, Vector2& local) const;

    Rect viewBounds_;
    Rect contentBounds_;
    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStart_{0, 0};
    Vector2 contentStart_{0, 0};
    bool hasPrevious_ = false;
    Vector2 previousPosition_{0, 0};
    Rect previousView_, previousContent_;
    Ref<Scrollbar> linked_[2];
    ListenerId listeners_[2] = {0, 0};
};

}  // namespace engine

SL_ENUM(engine::MovementType, {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2})
