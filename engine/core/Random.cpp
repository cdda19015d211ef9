/*
 * Draws its numbers from one shared Mersenne Twister, seeded from the random device on first use;
 * InitState reseeds it to make the following draws repeatable.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 g(std::random_device{}());
    return g;
}

void Random::InitState(uint32_t seed) {
    generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(generator());
}

float Random::value() {
    // 32 random bits mapped onto [0, 1] with both ends reachable.
    return static_cast<float>(static_cast<double>(generator()()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
