/*
 * Draws a value from a number or range and converts it from and to JSON; equal bounds mean a fixed
 * number and bypass Random.
 */
#include "engine/render/FloatRange.h"

#include "engine/core/Random.h"

namespace engine {

float FloatRange::Pick() const {
    return min == max ? min : Random::Range(min, max);
}

void Codec<FloatRange>::Read(FloatRange& v, const Json& j, ReadContext& c, const std::string& p) {
    if (j.is_number()) {
        float f = 0;
        if (ReadFloat(f, j, c, p)) v = FloatRange(f);
        return;
    }
    float f[2];
    // A failed read leaves `v` as it was.
    if (ReadFloats(f, 2, j, c, p, "a number or [min, max]")) v = {f[0], f[1]};
}

Json Codec<FloatRange>::Write(const FloatRange& v, const WriteContext&) {
    // So [2, 2] is written back as 2.
    if (v.min == v.max) return v.min;
    return Json::array({v.min, v.max});
}

}  // namespace engine
