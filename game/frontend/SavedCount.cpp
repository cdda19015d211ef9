/*
 * Tries the saved value as an int, then as a float, then as text, and takes the first that yields
 * a number.
 */
#include "frontend/SavedCount.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

#include <charconv>
#include <cmath>
#include <limits>

using namespace engine;

namespace {

// Marks "no int here", so a saved 0 still counts as a real value.
constexpr int32_t kNotAnInt = std::numeric_limits<int32_t>::min();

std::optional<int32_t> FromFloat(float f) {
    if (std::isnan(f)) return std::nullopt;
    // This is the largest float below 2^31; clamping from here up keeps the cast within int32
    // range.
    if (f >= 2147483520.f) return std::numeric_limits<int32_t>::max();
    if (f <= -2147483648.f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(f);
}

std::optional<int32_t> FromText(const std::string& s) {
    int32_t v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12" gives 12, "12abc" gives nothing.
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<int32_t> ReadSavedCount(const std::string& key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    const int32_t i = Prefs::GetInt(key, kNotAnInt);
    if (i != kNotAnInt) return i;
    // NaN as the default lets FromFloat tell a missing float from a saved 0.
    if (auto f = FromFloat(Prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN()))) return f;
    if (auto t = FromText(Prefs::GetString(key, ""))) return t;
    Log::Warning("Saved \"{}\" is not a number: counted as 0", key);
    return 0;
}

int32_t ReadSavedBalance(const std::string& key, int32_t fallback) {
    const std::optional<int32_t> saved = ReadSavedCount(key);
    if (!saved) return fallback;
    if (*saved < 0) {
        Log::Warning("Saved \"{}\" is negative ({}): counted as 0", key, *saved);
        return 0;
    }
    return *saved;
}
