/*
 * Works on x and y alone, ignoring z, for angles between objects and point-in-rectangle tests.
 */
#include "framework/tindral/framework/Math2DHelpers.h"

#include <cmath>

namespace Quarnel::Tindral::Framework {

float Math2DHelpers::GetAngle(const engine::GameObject* a, const engine::GameObject* b) {
    if (!a || !b) return 0;
    const engine::Vector3 pa = a->transform()->position(), pb = b->transform()->position();
    return std::atan2(pa.y - pb.y, pa.x - pb.x);
}

bool Math2DHelpers::PointInsideRect(float pointX, float pointY, float x, float y, float width, float height,
                                    float pivotX, float pivotY) {
    // A 4 by 2 rectangle at (10, 5) with pivot (0.5, 0.5) has left 8 and bottom 4, so it spans x 8
    // to 12 and y 4 to 6.
    const float left = x - pivotX * width, bottom = y - pivotY * height;
    return pointX >= left && pointX <= left + width && pointY >= bottom && pointY <= bottom + height;
}

}  // namespace Quarnel::Tindral::Framework
