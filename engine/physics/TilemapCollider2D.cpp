/*
 * Adds one box to the builder for each merged rectangle of solid tiles.
 */
#include "engine/physics/TilemapCollider2D.h"

#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/TileRects.h"

namespace engine {

SL_REFLECT(TilemapCollider2D) {
    t.Field("cellSize", &TilemapCollider2D::cellSize);
    t.Field("origin", &TilemapCollider2D::origin);
    t.Field("rows", &TilemapCollider2D::rows);
}

void TilemapCollider2D::BuildShapes(ShapeBuilder& out) {
    builtCellSize_ = cellSize;
    builtOrigin_ = origin;
    builtRows_ = rows;
    for (const TileRect& r : MergeSolidCells(rows)) {
        const Vector2 size(r.width * cellSize.x, r.height * cellSize.y);
        const Vector2 topLeft(origin.x + r.column * cellSize.x, origin.y - r.row * cellSize.y);
        // Rows run downwards, so y is subtracted: a 3 by 1 rectangle at column 1, row 2 with unit
        // cells and origin 0 is centred on (2.5, -2.5).
        const Vector2 centre = topLeft + Vector2(size.x, -size.y) * 0.5f;
        out.AddBox(out.Map(centre), glm::abs(size * out.scale()));
    }
}

}  // namespace engine
