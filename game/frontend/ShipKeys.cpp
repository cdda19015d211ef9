/*
 * Builds and reads the saved names that tie a ship number to its ownership and to the current
 * selection, so the spelling of both stays in one place.
 */
#include "frontend/ShipKeys.h"

#include "engine/storage/Prefs.h"

#include <charconv>

using engine::Prefs;

namespace {
const std::string kPrefix = "Player";
}

std::string SelectedPlayerValue(int ship) {
    return kPrefix + std::to_string(ship);
}

std::string UnlockKey(int ship) {
    return "PlayerUnloacked" + std::to_string(ship);
}

// "Player3" gives 3, while "Player" and "Player3x" give nothing. "Player-1" gives -1, so callers
// check the range themselves.
std::optional<int> ShipNumberOf(const std::string& selected) {
    if (selected.rfind(kPrefix, 0) != 0 || selected.size() == kPrefix.size()) return std::nullopt;
    const char* first = selected.data() + kPrefix.size();
    const char* last = selected.data() + selected.size();
    if (*first == '+') return std::nullopt;
    int n = 0;
    const auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end != last) return std::nullopt;
    return n;
}

bool ShipUnlocked(int ship) {
    return Prefs::HasKey(UnlockKey(ship));
}

std::optional<int> SelectedShip() {
    if (!Prefs::HasKey("SelectedPlayer")) return std::nullopt;
    return ShipNumberOf(Prefs::GetString("SelectedPlayer"));
}
