#pragma once
// The one window from the framework onto the game layer: the game's ship
// (`Player.instance`) and the rectangle it moves in (`PlayerController.instance.borders`).
// Only the bosses read them, and only GameShip.cpp sees the game's headers, so the rest of
// the framework stays free of the game.

#include "engine/core/GameObject.h"

#include <optional>

namespace Quarnel::Wyrmfleet {

// The ship's movement rectangle in world units, insets applied.
struct ShipBorders {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

class GameShip {
public:
    GameShip() = delete;

    // The scene object of the game's ship; none when there is no ship.
    static engine::GameObject* Get();
    // The ship's movement rectangle; none when there is no ship controller.
    static std::optional<ShipBorders> Borders();
};

}  // namespace Quarnel::Wyrmfleet
