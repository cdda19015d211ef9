#include "framework/bosses/GameShip.h"

// The game's headers, seen by this file alone (its own include path; see the framework's
// CMakeLists).
#include "ship/Player.h"
#include "ship/PlayerController.h"

namespace Quarnel::Wyrmfleet {

engine::GameObject* GameShip::Get() {
    return Player::instance ? Player::instance->gameObject() : nullptr;
}

std::optional<ShipBorders> GameShip::Borders() {
    if (!PlayerController::instance) return std::nullopt;
    const ScreenBorders& b = PlayerController::instance->borders;
    return ShipBorders{b.minX, b.maxX, b.minY, b.maxY};
}

}  // namespace Quarnel::Wyrmfleet
