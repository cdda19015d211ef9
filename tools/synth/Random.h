#pragma once
// Seeded xorshift generator: the synthesiser's only source of randomness, so one recipe
// renders to the same bytes on every run.

#include <cstdint>

namespace synth {

class Xorshift {
public:
    explicit Xorshift(uint64_t seed) : state_(Scramble(seed)) {}

    uint64_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }

    // Uniform in [-1, 1).
    float NextSigned() { return static_cast<float>(static_cast<double>(NextBits() >> 11) * 0x1.0p-52 - 1.0); }

    // An independent seed for the index-th part of something seeded with `seed`, so adding a
    // voice leaves the noise of the others unchanged.
    static uint64_t Derive(uint64_t seed, uint64_t index) { return Scramble(seed ^ Scramble(index + 1)); }

private:
    // splitmix64's finaliser: spreads nearby seeds apart; xorshift must never start at zero.
    static uint64_t Scramble(uint64_t x) {
        x += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        x ^= x >> 31;
        return x != 0 ? x : 0x2545F4914F6CDD1Dull;
    }

    uint64_t state_;
};

}  // namespace synth
