#include "toolkit/pathfinding/AStarSearchData.h"

#include <algorithm>
#include <bit>

#include "platform/log/Log.h"

namespace Kettleforge::Pathfinding {

AStarSearchData::AStarSearchData()
    : frontier(kFrontierCapacity), m_Table(std::bit_ceil(kReachedCapacity * 2)) {
    path.reserve(kPathCapacity);
}

void AStarSearchData::Reset(IntPoint newStart, IntPoint newGoal) {
    // Moving to a new stamp empties the table without touching it.
    if (++m_Stamp == 0) {
        for (Slot& slot : m_Table) {
            slot.stamp = 0;
        }
        m_Stamp = 1;
    }
    m_Count = 0;
    frontier.Clear();
    path.clear();
    start = newStart;
    goal = newGoal;
}

size_t AStarSearchData::IndexFor(IntPoint cell) const {
    return std::hash<IntPoint>()(cell) & (m_Table.size() - 1);
}

const AStarSearchData::Slot* AStarSearchData::FindSlot(IntPoint cell) const {
    size_t mask = m_Table.size() - 1;
    for (size_t i = IndexFor(cell);; i = (i + 1) & mask) {
        const Slot& slot = m_Table[i];
        if (slot.stamp != m_Stamp) {
            return nullptr;
        }
        if (slot.cell == cell) {
            return &slot;
        }
    }
}

std::optional<IntPoint> AStarSearchData::CameFrom(IntPoint cell) const {
    const Slot* slot = FindSlot(cell);
    return slot ? std::optional<IntPoint>(slot->cameFrom) : std::nullopt;
}

std::optional<int32_t> AStarSearchData::CostSoFar(IntPoint cell) const {
    const Slot* slot = FindSlot(cell);
    return slot ? std::optional<int32_t>(slot->cost) : std::nullopt;
}

void AStarSearchData::SetReached(IntPoint cell, IntPoint cameFrom, int32_t costSoFar) {
    if ((m_Count + 1) * 2 > m_Table.size()) {
        Grow();
    }
    size_t mask = m_Table.size() - 1;
    for (size_t i = IndexFor(cell);; i = (i + 1) & mask) {
        Slot& slot = m_Table[i];
        if (slot.stamp != m_Stamp) {
            slot = Slot{cell, cameFrom, costSoFar, m_Stamp};
            ++m_Count;
            return;
        }
        if (slot.cell == cell) {
            slot.cameFrom = cameFrom;
            slot.cost = costSoFar;
            return;
        }
    }
}

void AStarSearchData::Grow() {
    std::vector<Slot> old(m_Table.size() * 2);
    std::swap(old, m_Table);
    uint32_t oldStamp = m_Stamp;
    m_Stamp = 1;
    m_Count = 0;
    for (const Slot& slot : old) {
        if (slot.stamp == oldStamp) {
            SetReached(slot.cell, slot.cameFrom, slot.cost);
        }
    }
}

const std::vector<IntPoint>& AStarSearchData::Path() {
    if (!path.empty() || !FindSlot(goal)) {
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
