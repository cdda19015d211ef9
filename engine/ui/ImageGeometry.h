#pragma once
// The shape an Image fills, in normalised rectangle coordinates: (0, 0) the bottom-left
// corner of its rectangle, (1, 1) the top-right. The same points serve as positions
// (mapped onto the rectangle) and texture coordinates (mapped onto the sprite).

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <cstdint>

namespace engine {

enum class ImageType { Simple = 0, Filled = 1 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

struct ImageFill {
    ImageType type = ImageType::Simple;
    FillMethod method = FillMethod::Radial360;
    // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};

struct ImageMesh {
    // A radial fill: the centre plus at most six points around the edge.
    static constexpr int kMaxVertices = 7;
    static constexpr int kMaxIndices = 15;
    Vector2 points[kMaxVertices];
    uint32_t indices[kMaxIndices];
    int vertexCount = 0;
    int indexCount = 0;
};

// Fills `mesh` with the triangles of the visible part; nothing when the fill is empty.
void BuildImageMesh(const ImageFill& fill, ImageMesh& mesh);

}  // namespace engine

SL_ENUM(engine::ImageType, {"Simple", 0}, {"Filled", 1})
SL_ENUM(engine::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2})
