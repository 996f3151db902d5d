#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "toolkit/pathfinding/WeightedGraph.h"
#include "toolkit/util/IntPoint.h"

namespace Kettleforge::Pathfinding {

// A rectangle of square cells with four-way moves, blocked cells and per-cell entry costs.
//
// Step costs below 1 are read as 1 (logged once per grid): the search re-expands cells whose cost
// improves, so a lower cost could make it run forever. The stored entries stay as they were given.
class SquareGrid : public WeightedGraph<IntPoint> {
public:
    using BlockedSet = std::unordered_set<IntPoint>;
    using CostMap = std::unordered_map<IntPoint, int32_t>;

    // Step directions, in the order neighbours are given.
    static constexpr std::array<IntPoint, 4> DIRS{IntPoint{1, 0}, IntPoint{0, -1}, IntPoint{-1, 0},
                                                  IntPoint{0, 1}};

    SquareGrid(int32_t width, int32_t height, int32_t defaultCost);
    // Copies the source's size, default cost, costs and blocked cells into containers of its own.
    explicit SquareGrid(const SquareGrid& source);
    // Takes the given containers themselves: changes through either side show on the other.
    SquareGrid(int32_t width, int32_t height, std::shared_ptr<BlockedSet> initialBlockedList,
               std::shared_ptr<CostMap> initialCosts);
    SquareGrid& operator=(const SquareGrid&) = delete;

    void Reset(int32_t width, int32_t height, int32_t defaultCost);
    void Reset(int32_t width, int32_t height, std::shared_ptr<BlockedSet> initialBlockedList,
               std::shared_ptr<CostMap> initialCosts);

    bool InBounds(const IntPoint& id) const;
    // Bounds are not tested.
    bool Passable(const IntPoint& id) const;

    // The entry cost of b (a is not consulted), at least 1.
    int32_t Cost(const IntPoint& a, const IntPoint& b) override;
    std::vector<IntPoint> Neighbors(const IntPoint& id) const override;
    int32_t NeighborsNoAlloc(const IntPoint& id, std::span<IntPoint> neighbors) const override;
    void AddCost(const IntPoint& atLocation, int32_t costDelta, bool allowLowerThanDefaultCost) override;
    void AddBlocked(const IntPoint& atLocation) override { blocked->insert(atLocation); }
    void RemoveBlock(const IntPoint& atLocation) override { blocked->erase(atLocation); }
    void BlockAll();

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    const std::shared_ptr<BlockedSet>& Blocked() const { return blocked; }
    void SetBlocked(std::shared_ptr<BlockedSet> replacement);
    const std::shared_ptr<CostMap>& Costs() const { return costs; }
    int32_t DefaultCost() const { return defaultCost; }
    // The entry cost as stored (an entry, or the default), without the floor.
    int32_t StoredCost(const IntPoint& id) const;

private:
    int32_t width;
    int32_t height;
    std::shared_ptr<BlockedSet> blocked;
    std::shared_ptr<CostMap> costs;
    int32_t defaultCost = 1;
    bool m_LoggedLowCost = false;
};

}  // namespace Kettleforge::Pathfinding
