/*
 * Keeps the reached cells of a search and turns them into a path. A cell inside the area set by
 * UseArea has a flat record, and any other goes into a linearly probed table. In both, a record
 * counts only while its stamp equals m_Stamp, which is how Reset forgets a search cheaply. The
 * order is Reset, then UseArea if wanted, then the search, then Path, which walks the predecessors
 * back from the goal.
 */
#include "toolkit/pathfinding/AStarSearchData.h"

#include <algorithm>
#include <bit>

#include "platform/log/Log.h"

namespace Kettleforge::Pathfinding {

// The table size has to be a power of two because IndexFor masks the hash: 800 * 2 is rounded up
// to 2048.
AStarSearchData::AStarSearchData()
    : frontier(kFrontierCapacity), m_Table(std::bit_ceil(kReachedCapacity * 2)) {
    path.reserve(kPathCapacity);
}

void AStarSearchData::Reset(IntPoint newStart, IntPoint newGoal) {
    // Moving to a new stamp empties the table and the area without touching them.
    if (++m_Stamp == 0) {
        for (Slot& slot : m_Table) {
            slot.reached.stamp = 0;
        }
        for (Reached& record : m_Area) {
            record.stamp = 0;
        }
        // 0 marks an unused record, so the live stamp skips it after wrapping.
        m_Stamp = 1;
    }
    m_Count = 0;
    m_TableCount = 0;
    frontier.Clear();
    path.clear();
    start = newStart;
    goal = newGoal;
}

void AStarSearchData::UseArea(IntPoint origin, int32_t width, int32_t height) {
    if (m_Count > 0) {
        return;
    }
    const int64_t cells = static_cast<int64_t>(width) * height;
    // Both sides are tested as well as the product, since -5 by -5 would pass as 25 cells.
    if (width <= 0 || height <= 0 || cells > kMaxAreaCells) {
        width = 0;
        height = 0;
    }
    const auto newWidth = static_cast<uint64_t>(width);
    const auto newHeight = static_cast<uint64_t>(height);
    if (origin == m_AreaOrigin && newWidth == m_AreaWidth && newHeight == m_AreaHeight) {
        return;
    }
    m_AreaOrigin = origin;
    m_AreaWidth = newWidth;
    m_AreaHeight = newHeight;
    // Unused records: the stamp never returns to 0 while the data lives.
    m_Area.assign(static_cast<size_t>(m_AreaWidth * m_AreaHeight), Reached{});
    m_AreaCosts.assign(m_Area.size(), 0);
}

size_t AStarSearchData::IndexFor(IntPoint cell) const {
    return std::hash<IntPoint>()(cell) & (m_Table.size() - 1);
}

const AStarSearchData::Slot* AStarSearchData::FindSlot(IntPoint cell) const {
    size_t mask = m_Table.size() - 1;
    // Ends because FindOrAddInTable keeps at least half the slots free, and cells are never
    // removed singly, so a free slot proves the cell absent.
    for (size_t i = IndexFor(cell);; i = (i + 1) & mask) {
        const Slot& slot = m_Table[i];
        if (slot.reached.stamp != m_Stamp) {
            return nullptr;
        }
        if (slot.cell == cell) {
            return &slot;
        }
    }
}

AStarSearchData::Reached& AStarSearchData::FindOrAddInTable(IntPoint cell) {
    // With 2048 slots, 1024 cells fit; the next addition grows the table first.
    if ((m_TableCount + 1) * 2 > m_Table.size()) {
        Grow();
    }
    size_t mask = m_Table.size() - 1;
    for (size_t i = IndexFor(cell);; i = (i + 1) & mask) {
        Slot& slot = m_Table[i];
        if (slot.reached.stamp != m_Stamp) {
            // The stamp stays 0 until the caller writes the record, which is how Improve
            // recognises a new cell.
            slot = Slot{cell, Reached{}};
            ++m_Count;
            ++m_TableCount;
            return slot.reached;
        }
        if (slot.cell == cell) {
            return slot.reached;
        }
    }
}

void AStarSearchData::Grow() {
    std::vector<Slot> old(m_Table.size() * 2);
    std::swap(old, m_Table);
    const uint32_t stamp = m_Stamp;
    // SetReached counts the moved cells again, so they are taken off first; the area's cells stay
    // counted.
    m_Count -= m_TableCount;
    m_TableCount = 0;
    for (const Slot& slot : old) {
        if (slot.reached.stamp == stamp) {
            SetReached(slot.cell, slot.reached.cameFrom, slot.reached.cost);
        }
    }
}

const std::vector<IntPoint>& AStarSearchData::Path() {
    if (!path.empty() || !Find(goal)) {
        return path;
    }
    path.push_back(goal);
    if (goal == start) {
        // The goal is where the search began: one cell, not that cell twice.
        return path;
    }
    std::optional<IntPoint> step = CameFrom(goal);
    // Every reached cell is visited at most once on the way back; more means the data is not a
    // search's result.
    size_t steps = 0;
    while (step && *step != start && steps++ <= m_Count) {
        path.push_back(*step);
        step = CameFrom(*step);
    }
    if (!step || *step != start) {
        platform::Log::Error("The search data holds no route back from the goal to the start");
        path.clear();
        return path;
    }
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace Kettleforge::Pathfinding
