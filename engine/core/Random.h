#pragma once
// The one random generator. Whole-number ranges include the lower and exclude the
// upper bound; decimal ranges include both bounds.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // [min, max) for whole numbers; min when max <= min.
    static int Range(int min, int max);
    // [min, max] for decimals (either order).
    static float Range(float min, float max);
    // [0, 1]
    static float value();
    static std::mt19937& generator();
};

}  // namespace engine
