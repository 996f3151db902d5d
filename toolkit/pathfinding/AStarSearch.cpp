#include "toolkit/pathfinding/AStarSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/log/Log.h"

namespace Kettleforge::Pathfinding {

namespace {
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

int32_t AStarSearch::Heuristic(IntPoint a, IntPoint b) {
    return Saturate(std::llabs(static_cast<int64_t>(a.x) - b.x) +
                    std::llabs(static_cast<int64_t>(a.y) - b.y));
}

bool AStarSearch::MakePath(WeightedGraph<IntPoint>& graph, AStarSearchData& data) {
    if (data.ReachedCount() > 0 || data.frontier.Count() > 0) {
        platform::Log::Error("MakePath refused: the search data was not reset since its last search");
        return false;
    }
    const IntPoint goal = data.Goal();
    data.frontier.Enqueue(data.Start(), 0);
    data.SetReached(data.Start(), data.Start(), 0);

    bool loggedLowCost = false;
    while (data.frontier.Count() > 0) {
        IntPoint current = data.frontier.Dequeue();
        if (current == goal) {
            break;
        }
        int64_t currentCost = *data.CostSoFar(current);
        int32_t count = graph.NeighborsNoAlloc(current, data.neighborStorage);
        for (int32_t i = 0; i < count; ++i) {
            IntPoint next = data.neighborStorage[static_cast<size_t>(i)];
            int32_t step = graph.Cost(current, next);
            if (step < 1) {
                if (!loggedLowCost) {
                    loggedLowCost = true;
                    platform::Log::Warning("A step cost of " + std::to_string(step) +
                                           " is below 1; the search uses 1");
                }
                step = 1;
            }
            int32_t newCost = Saturate(currentCost + step);
            std::optional<int32_t> known = data.CostSoFar(next);
            if (!known || newCost < *known) {
                data.SetReached(next, current, newCost);
                data.frontier.Enqueue(next, Saturate(static_cast<int64_t>(newCost) + Heuristic(next, goal)));
            }
        }
    }
    return true;
}

}  // namespace Kettleforge::Pathfinding
