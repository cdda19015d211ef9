/*
 * Moves its object down each frame and wraps it by whole tiles.
 */
#include "session/BackgroundScroller.h"

#include "engine/core/Time.h"

using namespace engine;

SL_REFLECT(BackgroundScroller) {
    t.Field("speed", &BackgroundScroller::speed).Field("tileHeight", &BackgroundScroller::tileHeight);
}

void BackgroundScroller::Start() {
    startY_ = transform()->localPosition().y;
}

void BackgroundScroller::Update() {
    // A zero or negative height would keep the wrap loop below running for ever.
    if (tileHeight <= 0) return;
    Vector3 p = transform()->localPosition();
    p.y -= speed * Time::deltaTime();
    while (p.y <= startY_ - tileHeight) p.y += tileHeight;
    transform()->SetLocalPosition(p);
}
