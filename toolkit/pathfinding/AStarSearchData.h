#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "toolkit/pathfinding/PriorityQueue.h"
#include "toolkit/util/IntPoint.h"

namespace Kettleforge::Pathfinding {

// The state of one search, owned by the caller and reused: construct, Reset with start and goal,
// search, read Path, Reset again. The reached cells of the searched area (a grid's rectangle) live in
// flat per-cell records; any other cell lives in one open-addressing table. All storage is kept across
// resets, so a search on reset data allocates nothing until the area changes or the table, the
// frontier or the path outgrow what they already hold.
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
    std::optional<IntPoint> CameFrom(IntPoint cell) const {
        const Reached* record = Find(cell);
        return record ? std::optional<IntPoint>(record->cameFrom) : std::nullopt;
    }
    std::optional<int32_t> CostSoFar(IntPoint cell) const {
        const Reached* record = Find(cell);
        return record ? std::optional<int32_t>(record->cost) : std::nullopt;
    }
    void SetReached(IntPoint cell, IntPoint cameFrom, int32_t costSoFar) {
        FindOrAdd(cell) = Reached{cameFrom, costSoFar, m_Stamp};
    }
    // Records the route when the cell was not reached yet or the cost is lower than its known one;
    // returns whether it did.
    bool Improve(IntPoint cell, IntPoint cameFrom, int32_t costSoFar) {
        Reached& record = FindOrAdd(cell);
        if (record.stamp == m_Stamp && costSoFar >= record.cost) {
            return false;
        }
        record = Reached{cameFrom, costSoFar, m_Stamp};
        return true;
    }
    size_t ReachedCount() const { return m_Count; }

    // Gives the cells of a rectangle flat records; only while nothing is reached. Rectangles of more
    // than kMaxAreaCells cells (or none) keep every cell in the table.
    static constexpr int64_t kMaxAreaCells = int64_t{1} << 22;
    void UseArea(IntPoint origin, int32_t width, int32_t height);
    bool InArea(IntPoint cell) const { return AreaRecord(cell) != nullptr; }
    // The entry cost of each cell of the area as the searched grid stores it, or kBlockedCell; the
    // search fills it from a grid before it runs. Indexed as AreaIndex gives.
    static constexpr int32_t kBlockedCell = INT32_MIN;
    std::vector<int32_t>& AreaCosts() { return m_AreaCosts; }
    size_t AreaIndex(IntPoint cell) const {
        return static_cast<size_t>(static_cast<int64_t>(cell.y) - m_AreaOrigin.y) * m_AreaWidth +
               static_cast<size_t>(static_cast<int64_t>(cell.x) - m_AreaOrigin.x);
    }

    PriorityQueue<IntPoint> frontier;
    std::array<IntPoint, 8> neighborStorage{};

private:
    struct Reached {
        IntPoint cameFrom;
        int32_t cost = 0;
        uint32_t stamp = 0;  // the record is used when it equals m_Stamp
    };
    struct Slot {
        IntPoint cell;
        Reached reached;
    };

    // The cell's record in the area, or null outside it.
    Reached* AreaRecord(IntPoint cell) { return const_cast<Reached*>(std::as_const(*this).AreaRecord(cell)); }
    const Reached* AreaRecord(IntPoint cell) const {
        const uint64_t dx = static_cast<uint64_t>(static_cast<int64_t>(cell.x) - m_AreaOrigin.x);
        const uint64_t dy = static_cast<uint64_t>(static_cast<int64_t>(cell.y) - m_AreaOrigin.y);
        if (dx >= m_AreaWidth || dy >= m_AreaHeight) {
            return nullptr;
        }
        return &m_Area[dy * m_AreaWidth + dx];
    }
    const Reached* Find(IntPoint cell) const {
        if (const Reached* record = AreaRecord(cell)) {
            return record->stamp == m_Stamp ? record : nullptr;
        }
        const Slot* slot = FindSlot(cell);
        return slot ? &slot->reached : nullptr;
    }
    // The cell's record, made (unused, stamp 0) when missing.
    Reached& FindOrAdd(IntPoint cell) {
        if (Reached* record = AreaRecord(cell)) {
            if (record->stamp != m_Stamp) {
                *record = Reached{};
                ++m_Count;
            }
            return *record;
        }
        return FindOrAddInTable(cell);
    }
    Reached& FindOrAddInTable(IntPoint cell);
    const Slot* FindSlot(IntPoint cell) const;
    size_t IndexFor(IntPoint cell) const;
    void Grow();

    IntPoint start;
    IntPoint goal;
    std::vector<Slot> m_Table;
    std::vector<Reached> m_Area;
    std::vector<int32_t> m_AreaCosts;
    IntPoint m_AreaOrigin;
    uint64_t m_AreaWidth = 0;
    uint64_t m_AreaHeight = 0;
    size_t m_Count = 0;       // reached cells, in the area and in the table
    size_t m_TableCount = 0;  // reached cells in the table
    uint32_t m_Stamp = 1;
    std::vector<IntPoint> path;
};

}  // namespace Kettleforge::Pathfinding
