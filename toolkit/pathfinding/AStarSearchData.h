#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/pathfinding/PriorityQueue.h"
#include "toolkit/util/IntPoint.h"

namespace Kettleforge::Pathfinding {

// The state of one search, owned by the caller and reused: construct, Reset with start and goal,
// search, read Path, Reset again. The reached cells live in one open-addressing table whose storage
// is kept across resets, so a search on reset data allocates nothing until the table, the frontier
// or the path outgrow what they already hold.
class AStarSearchData {
public:
    static constexpr size_t kReachedCapacity = 800;
    static constexpr size_t kFrontierCapacity = 50;
    static constexpr size_t kPathCapacity = 50;

    AStarSearchData();

    void Reset(IntPoint newStart, IntPoint newGoal);

    IntPoint Start() const { return start; }
    IntPoint Goal() const { return goal; }

    // The path from start to goal, both included (a single cell when they are the same); built on the
    // first read after a search and kept. Empty when the goal was not reached.
    const std::vector<IntPoint>& Path();

    // Reached cells: the predecessor on the cheapest known route and the cost from the start.
    std::optional<IntPoint> CameFrom(IntPoint cell) const;
    std::optional<int32_t> CostSoFar(IntPoint cell) const;
    void SetReached(IntPoint cell, IntPoint cameFrom, int32_t costSoFar);
    size_t ReachedCount() const { return m_Count; }

    PriorityQueue<IntPoint> frontier;
    std::array<IntPoint, 8> neighborStorage{};

private:
    struct Slot {
        IntPoint cell;
        IntPoint cameFrom;
        int32_t cost = 0;
        uint32_t stamp = 0;  // the slot is used when it equals m_Stamp
    };

    const Slot* FindSlot(IntPoint cell) const;
    size_t IndexFor(IntPoint cell) const;
    void Grow();

    IntPoint start;
    IntPoint goal;
    std::vector<Slot> m_Table;
    size_t m_Count = 0;
    uint32_t m_Stamp = 1;
    std::vector<IntPoint> path;
};

}  // namespace Kettleforge::Pathfinding
