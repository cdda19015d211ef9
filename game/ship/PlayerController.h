#pragma once
// Moves the ship with one finger, by drag or by tap, inside the screen borders.

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "ship/ScreenBorders.h"

enum class ControlType { TouchDrag = 0, TouchTap = 1 };
SL_ENUM(ControlType, {"TouchDrag", 0}, {"TouchTap", 1})

class PlayerController : public engine::Behaviour {
    SL_COMPONENT(PlayerController, engine::Behaviour)
public:
    static PlayerController* instance;

    ScreenBorders borders;
    float playerSpeed = 5;
    ControlType controlType = ControlType::TouchDrag;
    // World units per pixel of finger travel in drag control, pixels counted at the
    // screen size of dragReference (the HUD's reference resolution), so that a drag
    // moves the ship the same share of the screen in every window.
    float dragSpeedMultiplier = 0.01f;
    engine::CanvasScaler dragReference;

    // How far above the finger the ship settles in tap control.
    static constexpr float kTapLift = 1.3f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // A drag under way while the controls were off is picked up from where the finger is.
    void OnEnable() override { tracking_ = false; }

    void ResizeBorders();
    void ChangeControls();
    void HandleTouchDragControls();
    void HandleTouchTapControls();

private:
    // The finger's travel from `from` to `to`, in dragReference pixels.
    float DragDistance(engine::Vector2 from, engine::Vector2 to) const;
    void Clamp();
    engine::Vector2 touchStartPosition_{0, 0};
    engine::Vector2 lastTouchPosition_{0, 0};
    bool tracking_ = false;  // the finger's positions above belong to the touch under way
};
