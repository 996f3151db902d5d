#pragma once

#include <cstdint>

#include "toolkit/pathfinding/AStarSearchData.h"
#include "toolkit/pathfinding/WeightedGraph.h"

namespace Kettleforge::Pathfinding {

// A* over any weighted graph of grid points with a Manhattan heuristic. Cells whose cost improves are
// queued again (no closed set); step costs below 1 are searched as 1 so that the search always ends.
class AStarSearch {
public:
    static int32_t Heuristic(IntPoint a, IntPoint b);
    // Searches from the data's start to its goal and leaves the result in the data. Data that was
    // not reset since its last search is refused (logged) and false is returned.
    static bool MakePath(WeightedGraph<IntPoint>& graph, AStarSearchData& searchData);
};

}  // namespace Kettleforge::Pathfinding
