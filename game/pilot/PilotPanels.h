#pragma once
// The buttons the autoplay pilot presses on the panels a player meets: the revive
// offer's watch button, the pause menu's resume, the level-complete panel's next level,
// the game-over panel's restart, and the energy booster while one is in store. Buttons
// are found by what they are bound to, on the panel that is up.

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

struct PilotPress {
    engine::Button* button = nullptr;
    engine::Vector2 at{0, 0};  // the button's middle, in screen pixels
    std::string why;           // the method it calls
};

class PilotPanels {
public:
    // The button to press now, if a panel that asks for one is up.
    std::optional<PilotPress> Due(bool restartAfterGameOver) const;
    // A panel is up that stops the flying (the ship's finger should be lifted).
    bool PanelUp() const;

    // The button under `panel` (active, interactable) whose click calls `method`.
    static std::optional<PilotPress> Find(engine::GameObject* panel, const char* method);
};
