#pragma once
// Turns a text grid of tiles into few rectangles: runs of solid cells in a row, with runs
// of the same span in consecutive rows merged into one rectangle.

#include <string>
#include <vector>

namespace engine {

struct TileRect {
    int column = 0;  // first cell, counted from the left
    int row = 0;     // first row, counted from the first line of text
    int width = 0;   // in cells
    int height = 0;
    friend bool operator==(const TileRect&, const TileRect&) = default;
};

// Space and '.' are empty; any other character is solid.
inline bool IsSolidTile(char c) {
    return c != ' ' && c != '.';
}

std::vector<TileRect> MergeSolidCells(const std::vector<std::string>& rows);

}  // namespace engine
