#pragma once
// The rectangle the ship moves in, in world units: the camera's view less an inset on
// each side. Drops, enemies and bullets use it as the playfield.

#include "engine/core/Reflection.h"

struct ScreenBorders {
    float minXOffset = 1, maxXOffset = 1, minYOffset = 1, maxYOffset = 1;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

SL_STRUCT(ScreenBorders) {
    t.Field("minXOffset", &ScreenBorders::minXOffset)
        .Field("maxXOffset", &ScreenBorders::maxXOffset)
        .Field("minYOffset", &ScreenBorders::minYOffset)
        .Field("maxYOffset", &ScreenBorders::maxYOffset)
        .Field("minX", &ScreenBorders::minX)
        .Field("maxX", &ScreenBorders::maxX)
        .Field("minY", &ScreenBorders::minY)
        .Field("maxY", &ScreenBorders::maxY);
}
