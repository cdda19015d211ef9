#pragma once
// What the autoplay pilot sees each frame: the ship, the borders it moves in, what would
// hurt it (enemy bullets and bodies, rocks), what it may shoot, and the pick-ups. Objects
// are told apart by their physics layer, as the game's own collisions are, so framework
// objects placed in a wave are seen like the game's own. Motion is judged from one frame
// to the next, as an eye does; objects that move by a known rule (bullets, rocks,
// pick-ups) are read from it.

#include "pilot/PilotBody.h"
#include "ship/ScreenBorders.h"

#include "engine/core/GameObject.h"

#include <string>
#include <utility>
#include <vector>

struct PilotLayers {
    std::vector<std::string> hazards{"Enemy", "EnemyBullet", "Rock"};
    std::vector<std::string> targets{"Enemy", "Rock"};
    std::vector<std::string> pickups{"PowerUp"};
};

class PilotView {
public:
    // Looks at the scene; `dt` is the game time since the last look.
    void Look(const PilotLayers& layers, float dt);

    bool shipFlying = false;  // the ship is there and under the player's control
    bool shielded = false;
    PilotBody ship;
    ScreenBorders borders;
    float bulletSpeed = 10;  // of the ship's own shots, to lead a moving target
    std::vector<PilotBody> hazards, targets, pickups;

private:
    struct Seen {
        uint64_t id;
        engine::Vector2 position;
    };
    engine::Vector2 VelocityOf(const engine::GameObject& object, uint64_t id, engine::Vector2 at,
                               float dt) const;
    void Remember(uint64_t id, engine::Vector2 at);

    std::vector<Seen> before_, now_;  // sorted by id after each look
    std::vector<int> hazardLayers_, targetLayers_, pickupLayers_;
};
