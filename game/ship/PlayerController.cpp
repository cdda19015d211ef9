/*
 * Turns touches into ship movement and keeps the ship inside borders worked out from the main
 * camera. Awake publishes the instance, computes the borders and reads the saved control type,
 * which picks the drag or the tap handler in Update. Drag moves the ship by the finger's latest
 * travel; tap moves it toward the finger at playerSpeed. Bullets read the borders through the
 * instance too.
 */
#include "ship/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "ship/Player.h"

#include <algorithm>

using namespace engine;

PlayerController* PlayerController::instance = nullptr;

SL_REFLECT(PlayerController) {
    t.Field("borders", &PlayerController::borders)
        .Field("playerSpeed", &PlayerController::playerSpeed)
        .Field("controlType", &PlayerController::controlType)
        .Field("dragSpeedMultiplier", &PlayerController::dragSpeedMultiplier)
        .Field("dragReference", &PlayerController::dragReference);
    t.Method("ChangeControls", &PlayerController::ChangeControls);
}

void PlayerController::Awake() {
    instance = this;
    ResizeBorders();
    ChangeControls();
}

void PlayerController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerController::ResizeBorders() {
    Camera* cam = Camera::main();
    if (!cam) {
        Log::Error("PlayerController: no main camera, the screen borders are empty");
        // The borders keep their earlier values; at their initial zeros Clamp would hold the ship
        // at the origin.
        return;
    }
    const Vector3 bottomLeft = cam->ViewportToWorldPoint({0, 0, 0});
    const Vector3 bottomRight = cam->ViewportToWorldPoint({1, 0, 0});
    const Vector3 topLeft = cam->ViewportToWorldPoint({0, 1, 0});
    // Offsets pull each edge inward: a left view edge at -3 with an offset of 1 gives minX = -2.
    borders.minX = bottomLeft.x + borders.minXOffset;
    borders.minY = bottomLeft.y + borders.minYOffset;
    borders.maxX = bottomRight.x - borders.maxXOffset;
    borders.maxY = topLeft.y - borders.maxYOffset;
}

void PlayerController::ChangeControls() {
    // With nothing saved the control is drag; a saved value other than Drag selects tap.
    controlType = Prefs::HasKey("ControlType") && Prefs::GetString("ControlType") != "Drag"
                      ? ControlType::TouchTap
                      : ControlType::TouchDrag;
}

void PlayerController::Update() {
    if (controlType == ControlType::TouchDrag)
        HandleTouchDragControls();
    else
        HandleTouchTapControls();
}

void PlayerController::Clamp() {
    Vector3 p = transform()->position();
    // std::clamp needs the low bound not above the high one, so two opposite offsets together must
    // not exceed the view's size.
    p.x = std::clamp(p.x, borders.minX, borders.maxX);
    p.y = std::clamp(p.y, borders.minY, borders.maxY);
    p.z = 0;
    transform()->SetPosition(p);
}

void PlayerController::HandleTouchTapControls() {
    // Tap control wants exactly one finger; a second one stops the ship where it is.
    if (Input::touchCount() != 1 || !Player::instance || !Player::instance->isPlayerAlive) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    const Touch touch = Input::GetTouch(0);
    Vector3 target = cam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    target.y += kTapLift;
    const Vector3 current = transform()->position();
    target.z = current.z;
    const Vector3 delta = target - current;
    const float step = playerSpeed * Time::deltaTime();
    const float dist = glm::length(delta);
    // The last step lands on the target instead of passing it: speed 5 over 0.02 s allows 0.1, so
    // a target 0.05 away is reached exactly. A zero distance takes this branch too, which avoids
    // dividing by zero.
    transform()->SetPosition(dist <= step || dist == 0.f ? target : current + delta / dist * step);
    Clamp();
}

float PlayerController::DragDistance(Vector2 from, Vector2 to) const {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // At a scale factor of 2, 100 screen pixels count as 50 reference pixels.
    return glm::length(to - from) / dragReference.ScaleFactorFor(screen);
}

void PlayerController::HandleTouchDragControls() {
    if (Input::touchCount() > 0 && Player::instance && Player::instance->isPlayerAlive) {
        const Touch touch = Input::GetTouch(0);
        // The first sight of a touch only records where it is, so the ship does not jump.
        if (touch.phase == TouchPhase::Began || !tracking_) {
            touchStartPosition_ = lastTouchPosition_ = touch.position;
            tracking_ = true;
        } else if (touch.phase == TouchPhase::Moved) {
            const Vector2 fromStart = touch.position - touchStartPosition_;
            const float startDistance = glm::length(fromStart);
            const Vector2 direction = startDistance > 1e-5f ? fromStart / startDistance : Vector2(0, 0);
            const float dt = Time::deltaTime();
            if (dt > 0) {
                const float speed =
                    DragDistance(lastTouchPosition_, touch.position) / dt * dragSpeedMultiplier;
                // The frame time cancels out: 50 reference pixels at a multiplier of 0.01 move the
                // ship 0.5 units, however long the frame took.
                transform()->Translate(Vector3(direction * speed * dt, 0.f));
            }
            // Both points advance together, so the next direction comes from the latest move
            // alone.
            touchStartPosition_ = lastTouchPosition_ = touch.position;
        }
    }
    Clamp();
}
