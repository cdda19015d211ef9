/*
 * Looks up the fixed shot pattern for a fire type and power level and returns it by value, keeping
 * no state between calls. The caller owns the sweep angle: it advances it with NextSweepAngle and
 * passes the result to VolleyFor.
 */
#include "ship/Volley.h"

#include <initializer_list>

namespace {

// A list may hold at most five shots, the size of the array; the largest patterns below fill it.
Volley Make(std::initializer_list<Shot> shots) {
    Volley v;
    for (const Shot& s : shots) v.shots[v.count++] = s;
    return v;
}

constexpr Gun L = Gun::Left, M = Gun::Middle, R = Gun::Right;

// Types 1 and 2 share a pattern that differs only in the side guns' spread.
Volley Spread(int power, float side) {
    switch (power) {
        case 1:
            return Make({{M, 0, 0}});
        case 2:
            return Make({{M, 0.5f, 0}, {M, -0.5f, 0}});
        case 3:
            // Positive angles turn left, so plus on the left gun and minus on the right open the
            // volley outward: a side of 5 gives 5, 0 and -5.
            return Make({{L, 0, side}, {M, 0, 0}, {R, 0, -side}});
        case 4:
            return Make({{L, 0, side}, {M, 0.5f, 1}, {M, -0.5f, -1}, {R, 0, -side}});
        case 5:
            return Make({{L, 0, side}, {L, 0, 3}, {M, 0, 0}, {R, 0, -3}, {R, 0, -side}});
        default:
            // An empty volley has count 0, so the caller's loop creates no shots; power 6 ends
            // here as well.
            return {};
    }
}

}  // namespace

Volley VolleyFor(int fireType, int power, float a) {
    switch (fireType) {
        case 0:
            switch (power) {
                case 1:
                    return Make({{M, 0, 0}});
                case 2:
                    return Make({{L, 0, 0}, {R, 0, 0}});
                case 3:
                    // The signs are the reverse of those in Spread: the side shots lean inward and
                    // their paths cross.
                    return Make({{L, 0, -7}, {M, 0, 0}, {R, 0, 7}});
                case 4:
                    return Make({{L, 0, -7}, {M, 0, -1}, {M, 0, 1}, {R, 0, 7}});
                default:
                    return {};
            }
        case 1:
            return Spread(power, 5);
        case 2:
            return Spread(power, 7);
        case 3:
        case 8:
            switch (power) {
                case 1:
                    return Make({{M, 0, 0}});
                case 2:
                    return Make({{M, 0.5f, 0}, {M, -0.5f, 0}});
                case 3:
                    // As the sweep runs from -10 to 14, the side shots lean inward while it is
                    // negative and outward once it is positive.
                    return Make({{L, 0, a}, {M, 0, 0}, {R, 0, -a}});
                case 4:
                    return Make({{L, 0, a}, {M, 0.5f, 1}, {M, -0.5f, -1}, {R, 0, -a}});
                default:
                    return {};
            }
        case 4:
        case 5:
            switch (power) {
                case 1:
                    return Make({{M, 0, 0}});
                case 2:
                    return Make({{M, 0.5f, 0}, {M, -0.5f, 0}});
                case 3:
                    return Make({{L, 0, 0}, {M, 0, 0}, {R, 0, 0}});
                case 4:
                    return Make({{L, 0, 0}, {M, 1, 0}, {M, -1, 0}, {R, 0, 0}});
                case 5:
                    return Make({{L, 0, 0}, {M, 0, 0}, {M, 1, 0}, {M, -1, 0}, {R, 0, 0}});
                default:
                    return {};
            }
        default:
            return {};
    }
}

float NextSweepAngle(float angle) {
    // From 12 the angle goes to 14, then -10, then -8, a cycle of thirteen values.
    return angle < 14 ? angle + 2 : -10;
}
