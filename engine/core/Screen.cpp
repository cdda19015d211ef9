#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Screen::SetSize(int frameWidth, int frameHeight) {
    frameWidth_ = frameWidth > 0 ? frameWidth : 1;
    frameHeight_ = frameHeight > 0 ? frameHeight : 1;
    Fit();
}

void Screen::SetPlayAspect(float widthOverHeight) {
    aspect_ = widthOverHeight > 0 ? widthOverHeight : 0;
    Fit();
}

void Screen::Fit() {
    area_ = {0, 0, frameWidth_, frameHeight_};
    if (aspect_ <= 0) return;
    const float frameAspect = static_cast<float>(frameWidth_) / static_cast<float>(frameHeight_);
    if (frameAspect > aspect_) {
        area_.width = std::clamp(static_cast<int>(std::lround(frameHeight_ * aspect_)), 1, frameWidth_);
        area_.x = (frameWidth_ - area_.width) / 2;
    } else {
        area_.height = std::clamp(static_cast<int>(std::lround(frameWidth_ / aspect_)), 1, frameHeight_);
        area_.y = (frameHeight_ - area_.height) / 2;
    }
}

Vector2 Screen::FrameToScreen(Vector2 frame) {
    return {frame.x - static_cast<float>(area_.x), static_cast<float>(area_.y + area_.height) - frame.y};
}

}  // namespace engine
