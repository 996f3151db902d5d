#include "toolkit/pathfinding/AStarSearch.h"

#include <gtest/gtest.h>

#include <limits>
#include <queue>
#include <random>

#include "platform/testing/LogCapture.h"
#include "toolkit/pathfinding/SquareGrid.h"

namespace Kettleforge::Pathfinding {
namespace {

TEST(PriorityQueueTest, LowestPriorityFirstAndTheEarliestAmongEquals) {
    PriorityQueue<IntPoint> queue(4);
    EXPECT_EQ(queue.Dequeue(), IntPoint(0, 0));
    EXPECT_EQ(queue.Count(), 0);
    queue.Enqueue({1, 0}, 5);
    queue.Enqueue({2, 0}, 3);
    queue.Enqueue({3, 0}, 5);
    queue.Enqueue({4, 0}, 3);
    std::vector<IntPoint> order;
    while (queue.Count() > 0) {
        order.push_back(queue.Dequeue());
    }
    EXPECT_EQ(order, (std::vector<IntPoint>{{2, 0}, {4, 0}, {1, 0}, {3, 0}}));
}

TEST(SquareGridTest, NeighboursComeInDirectionOrderWithinBoundsAndNeverBlocked) {
    SquareGrid grid(3, 3, 1);
    EXPECT_EQ(grid.Neighbors({1, 1}), (std::vector<IntPoint>{{2, 1}, {1, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(grid.Neighbors({0, 0}), (std::vector<IntPoint>{{1, 0}, {0, 1}}));
    grid.AddBlocked({2, 1});
    EXPECT_EQ(grid.Neighbors({1, 1}), (std::vector<IntPoint>{{1, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(grid.Cost({1, 1}, {2, 1}), 1);  // a blocked cell still has a cost
    grid.RemoveBlock({2, 1});

    std::array<IntPoint, 2> two;
    EXPECT_EQ(grid.NeighborsNoAlloc({1, 1}, two), 2);
    EXPECT_EQ(two, (std::array<IntPoint, 2>{IntPoint{2, 1}, IntPoint{1, 0}}));

    // A far-away start never overflows into the grid.
    EXPECT_TRUE(grid.Neighbors({std::numeric_limits<int32_t>::max(), 0}).empty());
    grid.BlockAll();
    EXPECT_EQ(grid.Blocked()->size(), 9u);
}

TEST(SquareGridTest, AddCostAndTheFloorOfOne) {
    platform::testing::LogCapture log;
    SquareGrid grid(4, 4, 1);
    grid.AddCost({0, 0}, -3, false);
    grid.AddCost({1, 0}, -3, true);
    grid.AddCost({2, 0}, 4, false);
    grid.AddCost({2, 0}, 2, false);
    EXPECT_EQ(grid.Costs()->at({0, 0}), 1);
    EXPECT_EQ(grid.Costs()->at({1, 0}), -2);  // kept as stored ...
    EXPECT_EQ(grid.Cost({0, 0}, {1, 0}), 1);  // ... but read as 1
    EXPECT_EQ(grid.Cost({0, 0}, {1, 0}), 1);
    EXPECT_EQ(log.Count("Grid cost -2 at (1, 0) is below 1; steps cost at least 1"), 1);
    EXPECT_EQ(grid.Cost({0, 0}, {2, 0}), 7);
}

TEST(SquareGridTest, SharedContainersAreSharedAndCopiesAreNot) {
    auto blocked = std::make_shared<SquareGrid::BlockedSet>();
    auto costs = std::make_shared<SquareGrid::CostMap>();
    SquareGrid grid(5, 5, blocked, costs);
    grid.AddBlocked({1, 1});
    blocked->insert({2, 2});
    EXPECT_TRUE(blocked->contains({1, 1}));
    EXPECT_FALSE(grid.Passable({2, 2}));

    SquareGrid copy(grid);
    copy.AddBlocked({3, 3});
    copy.AddCost({0, 0}, 5, false);
    EXPECT_FALSE(blocked->contains({3, 3}));
    EXPECT_TRUE(costs->empty());
    EXPECT_FALSE(copy.Passable({2, 2}));

    grid.Reset(2, 2, 3);
    EXPECT_TRUE(grid.Passable({1, 1}));
    EXPECT_EQ(grid.Cost({0, 0}, {1, 1}), 3);
    EXPECT_TRUE(blocked->contains({1, 1}));  // the caller's set was left alone
}

// Plain Dijkstra over the same grid: the cheapest cost to every cell, or -1 when unreachable.
int64_t Dijkstra(SquareGrid& grid, IntPoint start, IntPoint goal) {
    std::unordered_map<IntPoint, int64_t> best{{start, 0}};
    using Item = std::pair<int64_t, int64_t>;  // cost, packed cell
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    auto pack = [](IntPoint p) { return (static_cast<int64_t>(p.x) << 32) | static_cast<uint32_t>(p.y); };
    auto unpack = [](int64_t v) { return IntPoint{static_cast<int32_t>(v >> 32), static_cast<int32_t>(v)}; };
    open.push({0, pack(start)});
    while (!open.empty()) {
        auto [cost, packed] = open.top();
        open.pop();
        IntPoint cell = unpack(packed);
        if (cost > best[cell]) {
            continue;
        }
        if (cell == goal) {
            return cost;
        }
        for (IntPoint next : grid.Neighbors(cell)) {
            int64_t candidate = cost + grid.Cost(cell, next);
            auto it = best.find(next);
            if (it == best.end() || candidate < it->second) {
                best[next] = candidate;
                open.push({candidate, pack(next)});
            }
        }
    }
    return -1;
}

int64_t CostOf(SquareGrid& grid, const std::vector<IntPoint>& path) {
    int64_t total = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
        EXPECT_TRUE(grid.Passable(path[i]) && grid.InBounds(path[i]));
        total += grid.Cost(path[i - 1], path[i]);
    }
    return total;
}

TEST(AStarSearchTest, FindsTheCheapestCostOfAPlainDijkstraOnRandomGrids) {
    std::mt19937 random(12345);
    AStarSearchData data;
    int reachable = 0;
    for (int round = 0; round < 150; ++round) {
        int32_t width = 3 + static_cast<int32_t>(random() % 18);
        int32_t height = 3 + static_cast<int32_t>(random() % 18);
        SquareGrid grid(width, height, 1);
        auto cell = [&] {
            return IntPoint{static_cast<int32_t>(random() % width), static_cast<int32_t>(random() % height)};
        };
        for (int i = 0; i < width * height / 4; ++i) {
            grid.AddBlocked(cell());
        }
        for (int i = 0; i < width * height / 2; ++i) {
            grid.AddCost(cell(), static_cast<int32_t>(random() % 9), false);
        }
        IntPoint start = cell(), goal = cell();
        grid.RemoveBlock(start);

        data.Reset(start, goal);
        ASSERT_TRUE(AStarSearch::MakePath(grid, data));
        const std::vector<IntPoint>& path = data.Path();
        int64_t expected = Dijkstra(grid, start, goal);
        SCOPED_TRACE(testing::Message() << "round " << round);
        if (expected < 0) {
            EXPECT_TRUE(path.empty());
            continue;
        }
        ++reachable;
        if (start == goal) {
            EXPECT_EQ(path, std::vector<IntPoint>{start});
            continue;
        }
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path.front(), start);
        EXPECT_EQ(path.back(), goal);
        EXPECT_EQ(CostOf(grid, path), expected);
        EXPECT_EQ(*data.CostSoFar(goal), expected);
    }
    EXPECT_GT(reachable, 75);
}

TEST(AStarSearchTest, EqualCostsAreDecidedByQueueOrderAndDirectionOrder) {
    SquareGrid grid(3, 3, 1);
    AStarSearchData data;
    data.Reset({0, 0}, {1, 1});
    AStarSearch::MakePath(grid, data);
    EXPECT_EQ(data.Path(), (std::vector<IntPoint>{{0, 0}, {1, 0}, {1, 1}}));

    data.Reset({2, 2}, {1, 1});
    AStarSearch::MakePath(grid, data);
    EXPECT_EQ(data.Path(), (std::vector<IntPoint>{{2, 2}, {2, 1}, {1, 1}}));
}

TEST(AStarSearchTest, UnreachableGoalsGiveNoPath) {
    SquareGrid grid(5, 5, 1);
    grid.AddBlocked({4, 4});
    for (int32_t y = 0; y < 5; ++y) {
        grid.AddBlocked({2, y});
    }
    AStarSearchData data;
    for (IntPoint goal : {IntPoint{4, 4}, IntPoint{3, 0}, IntPoint{9, 9}}) {
        SCOPED_TRACE(testing::Message() << goal);
        data.Reset({0, 0}, goal);
        AStarSearch::MakePath(grid, data);
        EXPECT_TRUE(data.Path().empty());
        EXPECT_TRUE(data.Path().empty());
        EXPECT_EQ(data.ReachedCount(), 10u);  // every cell left of the wall
    }
}

TEST(AStarSearchTest, APathIsBuiltOnceAndDataMustBeResetBeforeTheNextSearch) {
    platform::testing::LogCapture log;
    SquareGrid grid(4, 1, 1);
    AStarSearchData data;
    data.Reset({0, 0}, {3, 0});
    AStarSearch::MakePath(grid, data);
    const std::vector<IntPoint>* first = &data.Path();
    EXPECT_EQ(*first, (std::vector<IntPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(&data.Path(), first);

    EXPECT_FALSE(AStarSearch::MakePath(grid, data));
    EXPECT_TRUE(log.Contains("MakePath refused: the search data was not reset since its last search"));
    EXPECT_EQ(data.Path().size(), 4u);

    data.Reset({3, 0}, {2, 0});
    EXPECT_TRUE(data.Path().empty());
    AStarSearch::MakePath(grid, data);
    EXPECT_EQ(data.Path(), (std::vector<IntPoint>{{3, 0}, {2, 0}}));
}

// A graph whose every step costs a negative amount: without the floor the search would never end.
class NegativeGraph : public WeightedGraph<IntPoint> {
public:
    explicit NegativeGraph(SquareGrid& grid) : grid(grid) {}
    int32_t Cost(const IntPoint&, const IntPoint&) override { return -4; }
    std::vector<IntPoint> Neighbors(const IntPoint& id) const override { return grid.Neighbors(id); }
    int32_t NeighborsNoAlloc(const IntPoint& id, std::span<IntPoint> out) const override {
        return grid.NeighborsNoAlloc(id, out);
    }
    void AddCost(const IntPoint&, int32_t, bool) override {}
    void AddBlocked(const IntPoint&) override {}
    void RemoveBlock(const IntPoint&) override {}
    SquareGrid& grid;
};

TEST(AStarSearchTest, CostsBelowOneAreSearchedAsOneSoTheSearchEnds) {
    platform::testing::LogCapture log;
    // Lower costs reach the grid through every door: shared containers, the default and AddCost.
    auto costs = std::make_shared<SquareGrid::CostMap>(SquareGrid::CostMap{{{1, 0}, -7}, {{2, 2}, 0}});
    SquareGrid grid(6, 6, nullptr, costs);
    grid.AddCost({3, 3}, -20, true);
    SquareGrid zeroDefault(6, 6, 0);

    AStarSearchData data;
    for (SquareGrid* g : {&grid, &zeroDefault}) {
        data.Reset({0, 0}, {5, 5});
        AStarSearch::MakePath(*g, data);
        EXPECT_EQ(*data.CostSoFar({5, 5}), 10);
    }
    NegativeGraph negative(zeroDefault);
    data.Reset({0, 0}, {5, 5});
    AStarSearch::MakePath(negative, data);
    EXPECT_EQ(*data.CostSoFar({5, 5}), 10);
    EXPECT_EQ(log.Count("A step cost of -4 is below 1; the search uses 1"), 1);
}

}  // namespace
}  // namespace Kettleforge::Pathfinding
