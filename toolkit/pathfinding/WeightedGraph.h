#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Kettleforge::Pathfinding {

// A graph the path search runs on: step costs and neighbours of locations.
template <typename T>
class WeightedGraph {
public:
    virtual ~WeightedGraph() = default;
    // Cost of stepping from one location to an adjacent one.
    virtual int32_t Cost(const T& fromLocation, const T& toLocation) = 0;
    // The locations reachable in one step, in a fixed order.
    virtual std::vector<T> Neighbors(const T& id) const = 0;
    // The same locations written into the caller's storage (as many as fit); returns how many.
    virtual int32_t NeighborsNoAlloc(const T& id, std::span<T> neighbors) const = 0;
    virtual void AddCost(const T& atLocation, int32_t costDelta, bool allowLowerThanDefaultCost) = 0;
    virtual void AddBlocked(const T& atLocation) = 0;
    virtual void RemoveBlock(const T& atLocation) = 0;
};

}  // namespace Kettleforge::Pathfinding
