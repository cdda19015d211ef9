#pragma once
// The size of the screen (window or offscreen frame) in pixels. Screen positions have
// their origin at the bottom-left corner with y up.

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // Set by the application when the window opens or resizes.
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }
    static void SetDpi(float d) { dpi_ = d; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 96.f;
};

}  // namespace engine
