/*
 * Once per update, walks the frame's touches through Input and writes one log line for each,
 * leaving out resting touches unless logStationary is set.
 */
#include "engine/input/InputLogger.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

SL_REFLECT(InputLogger) {
    t.Field("logStationary", &InputLogger::logStationary);
}

namespace {
const char* PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    // Reached only by a value outside the named phases; the switch has no default case.
    return "?";
}
}  // namespace

void InputLogger::Update() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Stationary && !logStationary) continue;
        // Positions print as whole pixels: 270.4 appears as 270.
        Log::Info("Touch {} {} at ({:.0f}, {:.0f})", t.fingerId, PhaseName(t.phase), t.position.x,
                  t.position.y);
    }
}

}  // namespace engine
