#pragma once
// What a UI graphic draws with: the frame's list, its laid-out rectangle (with the local
// to screen mapping) and the canvas's scale.

namespace engine {

class DrawList;
class RectTransform;

struct UiDrawContext {
    DrawList& list;
    const RectTransform& rect;
    float scaleFactor;  // screen pixels per canvas unit
};

}  // namespace engine
