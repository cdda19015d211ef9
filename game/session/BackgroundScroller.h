#pragma once
// Scrolls a vertically tiling background down the screen: the object moves down at
// `speed` and jumps back up by `tileHeight` once it has moved one tile, so two stacked
// copies of the tile cover the view without a seam.

#include "engine/core/GameObject.h"

class BackgroundScroller : public engine::Behaviour {
    SL_COMPONENT(BackgroundScroller, engine::Behaviour)
public:
    float speed = 1;
    float tileHeight = 16;

    void Start() override;
    void Update() override;

private:
    float startY_ = 0;
};
