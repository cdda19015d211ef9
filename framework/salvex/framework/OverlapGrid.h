#pragma once
// OverlapGrid: a uniform grid over the boxes of one collision group, so that a monitor's
// pass asks the physics for the distance of only those pairs whose boxes meet. A query
// lists the boxes that meet a given box in ascending index order, each once, which is
// the order the plain double loop would visit them in. The grid keeps its storage from
// pass to pass: a steady frame allocates nothing.

#include <cstdint>
#include <vector>

namespace Quarnel::Salvex::Framework {

class OverlapGrid {
public:
    struct Box {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        // False for an entry that can meet nothing (a member without live colliders).
        bool used = false;

        bool Meets(const Box& o) const {
            return used && o.used && minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
        }
    };

    // Sorts `boxes` into cells; entry j keeps its index j.
    void Build(const std::vector<Box>& boxes);
    // Fills `out` with the indices above `after` of the boxes that meet `box`, ascending.
    void Query(const Box& box, int after, std::vector<int>& out);

private:
    int CellX(float x) const;
    int CellY(float y) const;

    const std::vector<Box>* boxes_ = nullptr;
    float originX_ = 0, originY_ = 0, cellSize_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<int> cellStart_;  // rows × columns + 1 offsets into cellItems_
    std::vector<int> cellItems_;
    std::vector<int> scratchFill_;
    std::vector<uint32_t> stamp_;  // the last query that listed each box
    uint32_t query_ = 0;
};

}  // namespace Quarnel::Salvex::Framework
