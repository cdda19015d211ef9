/*
 * Turns what the view and planner report into at most one finger change per frame. LateUpdate
 * first lets the finger finish a tap, then gives the panels precedence, and flies only when no
 * press is due and no panel is up. Fly refreshes the view each time but asks for a new heading
 * only after the reaction time, then converts the capped move into finger input for the control
 * type in use.
 */
#include "pilot/AutoPilot.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "ship/PlayerController.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(AutoPilot) {
    t.Field("settings", &AutoPilot::settings)
        .Field("readTime", &AutoPilot::readTime)
        .Field("retryTime", &AutoPilot::retryTime)
        .Field("restartAfterGameOver", &AutoPilot::restartAfterGameOver);
}

void AutoPilot::OnDisable() {
    if (InputSystem* input = InputSystem::current()) finger_.Lift(*input);
}

void AutoPilot::LateUpdate() {
    InputSystem* input = InputSystem::current();
    if (!input) return;
    if (!finger_.Settle(*input)) return;  // a tap's release takes this frame
    if (PressPanels(*input)) return;
    Fly(*input);
}

// True while a panel holds the finger.
bool AutoPilot::PressPanels(InputSystem& input) {
    const std::optional<PilotPress> press = panels_.Due(restartAfterGameOver);
    const double now = Time::realtimeAsDouble();
    if (!press) {
        panelSince_ = -1;
        pressedOn_ = nullptr;
        // With restarting off, a game-over panel is up without a button due, so the finger is
        // lifted and flying stays suspended.
        if (!panels_.PanelUp()) return false;
        finger_.Lift(input);
        return true;
    }
    if (panelSince_ < 0) panelSince_ = now;
    // The revive offer's button starts a video over it: it is tapped once.
    const bool once = press->why == "ShowAd";
    // Other buttons may be tapped again after retryTime: with 2 seconds, a tap at 10 allows the
    // next from 12 on.
    if (press->button == pressedOn_ && (once || now < nextPress_)) return finger_.Lift(input), true;
    if (now - panelSince_ < readTime) return finger_.Lift(input), true;
    // A finger that is still down is lifted first, and the press is recorded only on a later
    // frame, when the tap lands.
    if (!finger_.Tap(input, press->at)) return true;
    Log::Info("AutoPilot: taps {}", press->why);
    pressedOn_ = press->button;
    nextPress_ = now + retryTime;
    ++presses_;
    return true;
}

void AutoPilot::Fly(InputSystem& input) {
    const float dt = Time::deltaTime();
    view_.Look(layers_, dt);
    const PlayerController* controller = PlayerController::instance;
    if (!view_.shipFlying || dt <= 0 || !controller) {
        finger_.Lift(input);
        // A huge elapsed time makes the first flying frame choose afresh instead of steering to an
        // old heading.
        sinceLook_ = 1e9f;
        return;
    }
    sinceLook_ += dt;
    if (sinceLook_ >= settings.reactionTime) {
        heading_ = planner_.Choose(view_, settings);
        sinceLook_ = 0;
    }
    Vector2 move = heading_ - view_.ship.position;
    // At maxSpeed 8 and a frame of 0.02 seconds, the move is cut to at most 0.16 units.
    const float most = settings.maxSpeed * dt;
    if (const float length = glm::length(move); length > most) move *= most / length;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (controller->controlType == ControlType::TouchDrag) {
        // A drag moves the ship by the finger's travel in reference pixels times the
        // multiplier: the finger travels the inverse of that.
        const float perUnit = controller->dragReference.ScaleFactorFor(screen) /
                              std::max(controller->dragSpeedMultiplier, 1e-6f);
        // With a scale factor of 2 and a multiplier of 0.01, one world unit takes 200 pixels of
        // finger travel.
        finger_.Slide(input, move * perUnit, screen);
        return;
    }
    // Tap control: the ship settles a little above the finger.
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector2 ship = view_.ship.position + move;
    const Vector3 at = camera->WorldToScreenPoint({ship.x, ship.y - PlayerController::kTapLift, 0});
    finger_.Hold(input, {std::clamp(at.x, 1.f, screen.x - 1.f), std::clamp(at.y, 1.f, screen.y - 1.f)});
}

void AutoPilot::DumpState(Json& out) const {
    out["goal"] = {planner_.goal().x, planner_.goal().y};
    out["danger"] = planner_.danger();
    out["presses"] = presses_;
    out["fingerDown"] = finger_.down();
}
