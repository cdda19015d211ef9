/*
 * Merges solid cells into rectangles in one pass from top to bottom. Each run of a row either
 * extends a rectangle that reaches the row above with the same column and width, or starts a new
 * one; rectangles that are not extended are finished.
 */
#include "engine/physics/TileRects.h"

namespace engine {
namespace {

struct Run {
    int begin, end;
};

void RunsOf(const std::string& row, std::vector<Run>& runs) {
    runs.clear();
    const int n = static_cast<int>(row.size());
    for (int c = 0; c < n;) {
        if (!IsSolidTile(row[c])) {
            ++c;
            continue;
        }
        const int begin = c;
        while (c < n && IsSolidTile(row[c])) ++c;
        runs.push_back({begin, c});
    }
}

}  // namespace

std::vector<TileRect> MergeSolidCells(const std::vector<std::string>& rows) {
    std::vector<TileRect> done;
    std::vector<TileRect> open;  // rectangles that reach the previous row
    std::vector<TileRect> next;
    std::vector<Run> runs;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        RunsOf(rows[r], runs);
        next.clear();
        for (const Run& run : runs) {
            // Rows '##.', '##.' and '###' give a 2 by 2 rectangle and a 3 by 1 one, since the
            // wider third run matches nothing.
            TileRect grown{run.begin, r, run.end - run.begin, 1};
            for (TileRect& o : open)
                if (o.width > 0 && o.column == run.begin && o.width == run.end - run.begin) {
                    grown = {o.column, o.row, o.width, o.height + 1};
                    o.width = 0;  // taken over by the grown rectangle
                    break;
                }
            next.push_back(grown);
        }
        for (const TileRect& o : open)
            if (o.width > 0) done.push_back(o);
        open.swap(next);
    }
    // Rectangles that reach the last row are still open here.
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace engine
