#pragma once
// The saved keys of the ships: "SelectedPlayer" holds "Player{n}", and ship n is owned
// while "PlayerUnloacked{n}" exists.

#include <optional>
#include <string>

std::string SelectedPlayerValue(int ship);
std::string UnlockKey(int ship);
// The ship number of a "SelectedPlayer" value: "Player" followed by a decimal number
// (a leading minus allowed); nullopt for anything else.
std::optional<int> ShipNumberOf(const std::string& selected);
bool ShipUnlocked(int ship);
// The ship the saved "SelectedPlayer" names; nullopt when it is absent or unreadable.
std::optional<int> SelectedShip();
