#pragma once

namespace engine {

// A rectangle in frame pixels as the back ends want it: top-left origin, y down.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

}  // namespace engine
