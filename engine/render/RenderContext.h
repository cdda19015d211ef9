#pragma once
// What a renderer needs to put itself into the frame: the list to push into and the
// camera's mapping from world units to screen pixels.

#include "engine/core/Math.h"

namespace engine {

class DrawList;
class Camera;

struct RenderContext {
    DrawList& list;
    const Camera& camera;
    Matrix4 worldToScreen;  // world to screen pixels (y up), as Camera::worldToScreenMatrix
    float pixelsPerUnit;    // screen pixels per world unit
};

}  // namespace engine
