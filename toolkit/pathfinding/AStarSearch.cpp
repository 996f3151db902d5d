#include "toolkit/pathfinding/AStarSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <typeinfo>

#include "platform/log/Log.h"
#include "toolkit/pathfinding/SquareGrid.h"

namespace Kettleforge::Pathfinding {

namespace {

int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The neighbours and step costs of any graph, through its own operations.
class GraphSteps {
public:
    GraphSteps(WeightedGraph<IntPoint>& graph, AStarSearchData& data) : m_Graph(graph), m_Data(data) {}

    template <typename Visit>
    void ForEachNeighbour(IntPoint current, Visit&& visit) {
        int32_t count = m_Graph.NeighborsNoAlloc(current, m_Data.neighborStorage);
        for (int32_t i = 0; i < count; ++i) {
            IntPoint next = m_Data.neighborStorage[static_cast<size_t>(i)];
            visit(next, Floored(m_Graph.Cost(current, next)));
        }
    }

private:
    // Costs below 1 are searched as 1, or the search could run forever.
    int32_t Floored(int32_t step) {
        if (step >= 1) {
            return step;
        }
        if (!m_LoggedLowCost) {
            m_LoggedLowCost = true;
            platform::Log::Warning("A step cost of " + std::to_string(step) +
                                   " is below 1; the search uses 1");
        }
        return 1;
    }

    WeightedGraph<IntPoint>& m_Graph;
    AStarSearchData& m_Data;
    bool m_LoggedLowCost = false;
};

// The neighbours and step costs of a square grid, read from flat per-cell copies of its blocked cells
// and entry costs taken when the search starts (the grid does not change while a search runs). They
// come in the grid's own order, and a stored cost below 1 is still asked of the grid, which floors it
// and says so.
class FlatGridSteps {
public:
    FlatGridSteps(SquareGrid& grid, AStarSearchData& data)
        : m_Grid(grid), m_Data(data), m_Costs(data.AreaCosts()) {
        std::fill(m_Costs.begin(), m_Costs.end(), grid.DefaultCost());
        for (const auto& [cell, cost] : *grid.Costs()) {
            if (data.InArea(cell)) {
                m_Costs[data.AreaIndex(cell)] = cost;
            }
        }
        for (const IntPoint& cell : *grid.Blocked()) {
            if (data.InArea(cell)) {
                m_Costs[data.AreaIndex(cell)] = AStarSearchData::kBlockedCell;
            }
        }
    }

    template <typename Visit>
    void ForEachNeighbour(IntPoint current, Visit&& visit) {
        for (const IntPoint& direction : SquareGrid::DIRS) {
            IntPoint next = current + direction;
            if (!m_Data.InArea(next)) {
                continue;
            }
            int32_t cost = m_Costs[m_Data.AreaIndex(next)];
            if (cost == AStarSearchData::kBlockedCell) {
                continue;
            }
            visit(next, cost >= 1 ? cost : m_Grid.Cost(current, next));
        }
    }

private:
    SquareGrid& m_Grid;
    AStarSearchData& m_Data;
    std::vector<int32_t>& m_Costs;
};

template <typename Steps>
void Search(Steps& steps, AStarSearchData& data) {
    const IntPoint goal = data.Goal();
    data.frontier.Enqueue(data.Start(), 0);
    data.SetReached(data.Start(), data.Start(), 0);
    while (data.frontier.Count() > 0) {
        IntPoint current = data.frontier.Dequeue();
        if (current == goal) {
            break;
        }
        const int64_t currentCost = *data.CostSoFar(current);
        steps.ForEachNeighbour(current, [&](IntPoint next, int32_t step) {
            int32_t newCost = Saturate(currentCost + step);
            if (data.Improve(next, current, newCost)) {
                data.frontier.Enqueue(
                    next, Saturate(static_cast<int64_t>(newCost) + AStarSearch::Heuristic(next, goal)));
            }
        });
    }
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
    // A plain square grid (not a kind of it that may answer otherwise) is read from flat copies.
    if (typeid(graph) == typeid(SquareGrid)) {
        auto& grid = static_cast<SquareGrid&>(graph);
        data.UseArea({0, 0}, grid.Width(), grid.Height());
        if (data.InArea({0, 0})) {
            FlatGridSteps steps(grid, data);
            Search(steps, data);
            return true;
        }
    }
    GraphSteps steps(graph, data);
    Search(steps, data);
    return true;
}

}  // namespace Kettleforge::Pathfinding
