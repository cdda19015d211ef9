/*
 * Finds candidate pairs by sorting boxes into cells and comparing a box only with those in the
 * cells it touches. Build must run before Query and again whenever the boxes change: it keeps a
 * pointer to the caller's vector, which has to stay alive and unaltered while queries run. Cell
 * contents lie in one flat array, with an offset table marking where each cell begins.
 */
#include "framework/salvex/framework/OverlapGrid.h"

#include <algorithm>
#include <cmath>

namespace Quarnel::Salvex::Framework {

namespace {
// Cells per axis at most: boxes far apart make big cells rather than a huge grid.
constexpr int kMaxCellsPerAxis = 256;
}  // namespace

int OverlapGrid::CellX(float x) const {
    const float c = std::floor((x - originX_) / cellSize_);
    if (!(c >= 0)) return 0;  // also for NaN
    // Limited while still a float, because converting a huge or infinite value to int is
    // undefined. Positions past the last column land in the last column.
    return std::min(static_cast<int>(std::min(c, float(kMaxCellsPerAxis))), columns_ - 1);
}

int OverlapGrid::CellY(float y) const {
    const float c = std::floor((y - originY_) / cellSize_);
    if (!(c >= 0)) return 0;
    return std::min(static_cast<int>(std::min(c, float(kMaxCellsPerAxis))), rows_ - 1);
}

void OverlapGrid::Build(const std::vector<Box>& boxes) {
    boxes_ = &boxes;
    // New entries get the current query number; the next query counts up first, so they don't look
    // already listed.
    if (stamp_.size() < boxes.size()) stamp_.resize(boxes.size(), query_);
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY, sizes = 0;
    int used = 0;
    for (const Box& b : boxes) {
        if (!b.used) continue;
        minX = std::min(minX, b.minX), minY = std::min(minY, b.minY);
        maxX = std::max(maxX, b.maxX), maxY = std::max(maxY, b.maxY);
        sizes += (b.maxX - b.minX) + (b.maxY - b.minY);
        ++used;
    }
    columns_ = rows_ = 1;
    originX_ = used ? minX : 0, originY_ = used ? minY : 0;
    cellSize_ = 1;
    if (used > 0 && std::isfinite(maxX - minX) && std::isfinite(maxY - minY)) {
        // About one box per cell, and no cell smaller than the average box.
        const float width = maxX - minX, height = maxY - minY;
        // Side of the square each box would get if the area were shared out: 4 boxes over 40 × 10
        // give sqrt(400 / 4) = 10.
        const float spread = std::sqrt(std::max(width * height, 1e-6f) / used);
        cellSize_ = std::max({spread, sizes / (2.f * used), 1e-3f});
        cellSize_ = std::max({cellSize_, width / kMaxCellsPerAxis, height / kMaxCellsPerAxis});
        columns_ = std::clamp(static_cast<int>(width / cellSize_) + 1, 1, kMaxCellsPerAxis);
        rows_ = std::clamp(static_cast<int>(height / cellSize_) + 1, 1, kMaxCellsPerAxis);
    }
    // One extra slot lets counts be stored at cell + 1. The running sum then turns them into
    // starts: counts 2, 0, 1 become offsets 0, 2, 2, 3.
    cellStart_.assign(static_cast<size_t>(columns_) * rows_ + 1, 0);
    auto forCells = [&](const Box& b, auto&& fn) {
        const int x0 = CellX(b.minX), x1 = CellX(b.maxX), y0 = CellY(b.minY), y1 = CellY(b.maxY);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) fn(y * columns_ + x);
    };
    for (const Box& b : boxes)
        if (b.used) forCells(b, [&](int cell) { ++cellStart_[cell + 1]; });
    for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
    cellItems_.resize(cellStart_.back());
    // Filled in index order, so each cell lists its boxes ascending.
    std::vector<int>& fill = scratchFill_;
    // A copy of the starts serves as write positions, leaving the offsets themselves intact for
    // queries.
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (int j = 0; j < static_cast<int>(boxes.size()); ++j)
        if (boxes[j].used) forCells(boxes[j], [&](int cell) { cellItems_[fill[cell]++] = j; });
}

void OverlapGrid::Query(const Box& box, int after, std::vector<int>& out) {
    out.clear();
    if (!boxes_ || !box.used || cellItems_.empty()) return;
    // When the counter wraps to 0, old stamps could match new query numbers, so they are all
    // cleared and counting resumes at 1.
    if (++query_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0u);
        query_ = 1;
    }
    const std::vector<Box>& boxes = *boxes_;
    const int x0 = CellX(box.minX), x1 = CellX(box.maxX), y0 = CellY(box.minY), y1 = CellY(box.maxY);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int cell = y * columns_ + x;
            for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                const int j = cellItems_[k];
                // A box spanning several cells turns up once in each; its stamp lets only the
                // first sighting through.
                if (j <= after || stamp_[j] == query_) continue;
                stamp_[j] = query_;
                if (box.Meets(boxes[j])) out.push_back(j);
            }
        }
    }
    // Hits were gathered cell by cell, so their indices are still out of order here.
    std::sort(out.begin(), out.end());
}

}  // namespace Quarnel::Salvex::Framework
