#pragma once
// FloatRange: a setting that is one number or a range each use draws from. In data it
// is a number (`1.5`) or a list (`[0.5, 2]`); a draw includes both bounds.

#include "engine/core/Reflection.h"

namespace engine {

struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}

    // A uniform draw from engine::Random.
    float Pick() const;
    friend bool operator==(const FloatRange&, const FloatRange&) = default;
};

template <>
struct Codec<FloatRange> : PlainCopy<FloatRange> {
    static std::string Name() { return "number or [min, max]"; }
    static void Read(FloatRange& v, const Json& j, ReadContext& c, const std::string& p);
    static Json Write(const FloatRange& v, const WriteContext&);
};

}  // namespace engine
