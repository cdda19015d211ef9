#pragma once
// The autoplay pilot (--autoplay, or placed by a test): flies the ship and presses the
// panels' buttons the way a player's finger would, through the engine's touch input
// alone. Each frame, after the game has moved, it looks at the scene (PilotView), picks
// where the ship should be (PilotPlanner: dodge what would hit it within the next moment,
// line up under a target, catch pick-ups) and moves its finger (PilotFinger); the game
// hears the finger at the next frame's input, as it hears a real one. When a panel asks
// for a button (revive offer, pause menu, level complete, game over) it taps it after a
// player's moment of reading. It changes nothing in the game but through that input,
// and draws no random numbers, so a recording of its run replays without it.

#include "pilot/PilotFinger.h"
#include "pilot/PilotPanels.h"
#include "pilot/PilotPlanner.h"
#include "pilot/PilotView.h"

#include "engine/core/GameObject.h"

class AutoPilot : public engine::Behaviour {
    SL_COMPONENT(AutoPilot, engine::Behaviour)
public:
    PilotSettings settings;
    // Real seconds a panel is up before its button is tapped, and between two taps.
    float readTime = 1.f;
    float retryTime = 2.f;
    // After a lost level, tap the game-over panel's restart (else stay on the panel).
    bool restartAfterGameOver = true;

    void LateUpdate() override;
    void OnDisable() override;

    int presses() const { return presses_; }
    void DumpState(engine::Json& out) const override;

private:
    bool PressPanels(engine::InputSystem& input);
    void Fly(engine::InputSystem& input);

    PilotView view_;
    PilotPlanner planner_;
    PilotFinger finger_;
    PilotPanels panels_;
    PilotLayers layers_;
    engine::Vector2 heading_{0, 0};
    float sinceLook_ = 1e9f;
    double panelSince_ = -1;
    double nextPress_ = 0;
    engine::Button* pressedOn_ = nullptr;  // the last button tapped, while its panel stays up
    int presses_ = 0;
};
