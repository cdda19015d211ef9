#pragma once
// The shots of one volley for a fire type and power level: from which gun, shifted how
// far along x, at what angle (degrees about the screen normal; positive turns left).

#include <array>
#include <cstddef>

enum class Gun { Left, Middle, Right };

struct Shot {
    Gun gun;
    float dx;
    float angle;
    friend bool operator==(const Shot&, const Shot&) = default;
};

struct Volley {
    std::array<Shot, 5> shots{};
    size_t count = 0;
};

// `sweep` is the current sweep angle of fire types 3 and 8. Unknown pairs fire nothing.
Volley VolleyFor(int fireType, int power, float sweep);

// The sweep angle after one more volley: +2 up to 14, then back to -10.
float NextSweepAngle(float angle);
