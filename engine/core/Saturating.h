#pragma once
// Whole-number sums that stop at the type's limits instead of wrapping: a balance or a
// score at its maximum stays there when more is added, and never turns negative.

#include <concepts>
#include <limits>

namespace engine {

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
