#pragma once
// Moves the ship with one finger, by drag or by tap, inside the screen borders.

#include "engine/core/GameObject.h"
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
    float dragSpeedMultiplier = 0.01f;

    // How far above the finger the ship settles in tap control.
    static constexpr float kTapLift = 1.3f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ResizeBorders();
    void ChangeControls();
    void HandleTouchDragControls();
    void HandleTouchTapControls();

private:
    void Clamp();
    engine::Vector2 touchStartPosition_{0, 0};
    engine::Vector2 lastTouchPosition_{0, 0};
};
