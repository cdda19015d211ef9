/*
 * Counts a delay down frame by frame and reports each firing until a limited counter runs out.
 */
#include "framework/tindral/framework/Timer.h"

#include "engine/core/Time.h"

namespace Quarnel::Tindral::Framework {

bool Timer::Update() {
    if (counter == 0) return false;
    timer -= engine::Time::deltaTime();
    if (timer >= 0) return false;
    // A negative counter skips the decrement and so stays endless.
    if (counter > 0 && --counter == 0) {
        counterReachedZero = true;
        return true;
    }
    timer = delay;
    return true;
}

bool Timer::GetCounterZeroState() {
    const bool reached = counterReachedZero;
    counterReachedZero = false;
    return reached;
}

}  // namespace Quarnel::Tindral::Framework
