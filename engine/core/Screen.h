#pragma once
// The screen the game sees, in pixels, inside the frame that is drawn (the window's
// drawable or the offscreen image). With a play aspect set, the screen is the largest
// rectangle of that shape centred in the frame, and the rest of the frame is the plain
// letterbox around it; without one the screen is the whole frame. Camera, canvases and
// pointer positions all use the screen: its origin is its own bottom-left corner, y up,
// so a pointer over a letterbox bar lies outside [0, width] × [0, height].

#include "engine/core/Math.h"
#include "engine/core/PixelBox.h"

namespace engine {

class Screen {
public:
    static int width() { return area_.width; }
    static int height() { return area_.height; }
    static float dpi() { return dpi_; }
    // The frame, and where the screen lies in it.
    static int frameWidth() { return frameWidth_; }
    static int frameHeight() { return frameHeight_; }
    static const PixelBox& area() { return area_; }

    // Set by the application when the window opens or resizes: the frame's size.
    static void SetSize(int frameWidth, int frameHeight);
    // Width over height of the screen inside any frame; 0 fills the frame.
    static void SetPlayAspect(float widthOverHeight);
    static float playAspect() { return aspect_; }
    static void SetDpi(float d) { dpi_ = d; }

    // A frame point (pixels from the frame's top-left corner, y down) in screen pixels.
    static Vector2 FrameToScreen(Vector2 frame);

private:
    static void Fit();

    static inline int frameWidth_ = 540;
    static inline int frameHeight_ = 960;
    static inline float aspect_ = 0;
    static inline PixelBox area_{0, 0, 540, 960};
    static inline float dpi_ = 96.f;
};

}  // namespace engine
