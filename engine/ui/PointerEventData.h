#pragma once
// PointerEventData: the primary pointer (touch 0 or the mouse) as the event system tracks
// it, handed to every pointer event. Positions are screen pixels, origin bottom-left, y up.

#include "engine/core/GameObject.h"

namespace engine {

struct PointerEventData {
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // travel since the previous frame
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};  // scroll events only

    Ref<GameObject> currentRaycast;   // the top-most raycast target under the pointer
    Ref<GameObject> pointerEnter;     // the object the pointer is over while held
    Ref<GameObject> rawPointerPress;  // what was hit when the pointer went down
    Ref<GameObject> pointerPress;     // the object that took the press (its down or click handler)
    Ref<GameObject> pointerDrag;      // the object that takes the drag

    bool eligibleForClick = false;  // cleared when a drag of another object takes over
    bool dragging = false;
    // A potential-drag handler may clear it: the drag then begins with the first move.
    bool useDragThreshold = true;
    int clickCount = 0;
};

}  // namespace engine
