#pragma once
// Reading a saved whole-number count (coins, diamonds, boosters, the daily step) so that
// a value saved with another type is not taken for 0 and then written back over: a float
// counts by its whole part, a string by the decimal number it holds. Only what cannot
// be read as a number at all counts as 0 (with a warning naming the key).

#include <cstdint>
#include <optional>
#include <string>

// The count under `key`; nullopt when the key is absent.
std::optional<int32_t> ReadSavedCount(const std::string& key);

// A balance: absent keeps `fallback`; a negative one counts as 0, with a warning.
int32_t ReadSavedBalance(const std::string& key, int32_t fallback);
