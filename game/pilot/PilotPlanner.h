#pragma once
// Where the autoplay pilot wants the ship next. It picks a goal — a pick-up it can catch,
// else a spot under the target that is worth shooting (leading it by the shots' flight
// time) — and then weighs a fan of moves around the ship: each is flown ahead for a
// moment against where every hazard will be by then, and the move that keeps clear and
// comes nearest the goal wins. A move that would be hit soon costs more than one hit late.

#include "pilot/PilotView.h"

#include "engine/core/Reflection.h"

#include <vector>

struct PilotSettings {
    float maxSpeed = 8.f;     // world units per second the finger moves the ship at most
    float lookAhead = 1.2f;   // seconds flown ahead when weighing a move
    float step = 0.05f;       // seconds between the looks along a move
    float margin = 0.12f;     // room kept between the ship and what would hit it
    float homeHeight = 1.3f;  // how far above the bottom border the ship waits
    float catchHeight = 3.f;  // how far above home it rises for a pick-up
    // Game seconds between two looks at the field, as a player's eye needs; in between the
    // finger goes on toward the point chosen last.
    float reactionTime = 0.05f;
};

SL_STRUCT(PilotSettings) {
    t.Field("maxSpeed", &PilotSettings::maxSpeed)
        .Field("lookAhead", &PilotSettings::lookAhead)
        .Field("step", &PilotSettings::step)
        .Field("margin", &PilotSettings::margin)
        .Field("homeHeight", &PilotSettings::homeHeight)
        .Field("catchHeight", &PilotSettings::catchHeight)
        .Field("reactionTime", &PilotSettings::reactionTime);
}

class PilotPlanner {
public:
    // The point the ship should fly toward now.
    engine::Vector2 Choose(const PilotView& view, const PilotSettings& settings);

    // What the last choice aimed at (for tests and the dump).
    engine::Vector2 goal() const { return goal_; }
    float danger() const { return danger_; }

private:
    engine::Vector2 Goal(const PilotView& view, const PilotSettings& settings) const;
    float Danger(const PilotView& view, const PilotSettings& settings, engine::Vector2 to) const;
    void PredictHazards(const PilotView& view, const PilotSettings& settings);

    engine::Vector2 goal_{0, 0};
    float danger_ = 0;
    int steps_ = 0;
    std::vector<PilotBody> near_;             // hazards that can reach the ship in time
    std::vector<engine::Vector2> predicted_;  // near_ × steps_ positions
};
