#pragma once
// Timer: a repeating count-down, embedded in the settings of guns and lasers, that is
// both the shot interval and the ammunition. It fires when `timer` drops below 0 and
// then starts again from `delay` (the overshoot is dropped). `counter` counts the
// firings left: negative is endless, 0 stopped; the last counted firing sets
// `counterReachedZero` and the timer fires no more. With `timer` 0 the first update
// fires; a `delay` of 0 or less fires every frame.

#include "engine/core/Reflection.h"

#include <cstdint>

namespace Quarnel::Tindral::Framework {

class Timer {
public:
    // Seconds to the next firing.
    float timer = 0;
    // Seconds between firings.
    float delay = 0.15f;
    // Firings left: negative endless, 0 stopped.
    int32_t counter = -1;
    bool counterReachedZero = false;

    // Advances the count-down by the frame's (scaled) delta time; true in a frame in which
    // the timer fires.
    bool Update();
    // Whether the last counted firing happened since the previous call; reading clears it.
    bool GetCounterZeroState();
};

}  // namespace Quarnel::Tindral::Framework

SL_STRUCT(Quarnel::Tindral::Framework::Timer) {
    using C = Quarnel::Tindral::Framework::Timer;
    t.Field("timer", &C::timer).Field("delay", &C::delay).Field("counter", &C::counter);
    t.Field("counterReachedZero", &C::counterReachedZero);
}
