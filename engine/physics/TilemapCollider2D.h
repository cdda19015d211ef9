#pragma once
// A grid of solid tiles given as text. `rows[0]` is the top row; in a row, a space or '.'
// is an empty cell and any other character a solid one. `origin` is the object-local
// top-left corner of the grid and `cellSize` the size of one cell, so column c of row r
// covers x from origin.x + c * cellSize.x and y down from origin.y - r * cellSize.y.
// Solid cells are merged into as few boxes as runs of equal span allow.

#include "engine/physics/Collider2D.h"

#include <string>
#include <vector>

namespace engine {

class TilemapCollider2D final : public Collider2D {
    SL_COMPONENT(TilemapCollider2D, Collider2D)
public:
    Vector2 cellSize{1, 1};
    Vector2 origin{0, 0};
    std::vector<std::string> rows;

protected:
    void BuildShapes(ShapeBuilder& out) override;
    bool ShapeChanged() const override {
        return cellSize != builtCellSize_ || origin != builtOrigin_ || rows != builtRows_;
    }

private:
    Vector2 builtCellSize_{0, 0};
    Vector2 builtOrigin_{0, 0};
    std::vector<std::string> builtRows_;
};

}  // namespace engine
