/*
 * Checks the priority queue, the square grid and the A* search built on them. Search results are
 * held against two independent references: a plain Dijkstra for the cheapest cost, and a
 * list-based A* for the exact path and the record of each reached cell. Random cases use fixed
 * seeds, so a failing round can be repeated. Several tests reuse one AStarSearchData across
 * searches on purpose; it has to be Reset before the next MakePath, and Path is read afterwards.
 */
#include "toolkit/pathfinding/AStarSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <unordered_map>

#include "platform/testing/LogCapture.h"
#include "toolkit/pathfinding/SquareGrid.h"

namespace Kettleforge::Pathfinding {
namespace {

TEST(PriorityQueueTest, LowestPriorityFirstAndTheEarliestAmongEquals) {
    PriorityQueue<IntPoint> queue(4);
    // An empty queue hands out a default-constructed item instead of failing, and its count stays
    // at 0.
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
    // Priority 3 comes out before 5, and within each priority the item queued first leads: (2, 0)
    // before (4, 0), then (1, 0) before (3, 0).
    EXPECT_EQ(order, (std::vector<IntPoint>{{2, 0}, {4, 0}, {1, 0}, {3, 0}}));
}

TEST(SquareGridTest, NeighboursComeInDirectionOrderWithinBoundsAndNeverBlocked) {
    SquareGrid grid(3, 3, 1);
    // The order is x + 1, y - 1, x - 1, y + 1. The search breaks ties by it, so a change here
    // changes which of several equal paths is found.
    EXPECT_EQ(grid.Neighbors({1, 1}), (std::vector<IntPoint>{{2, 1}, {1, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(grid.Neighbors({0, 0}), (std::vector<IntPoint>{{1, 0}, {0, 1}}));
    grid.AddBlocked({2, 1});
    EXPECT_EQ(grid.Neighbors({1, 1}), (std::vector<IntPoint>{{1, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(grid.Cost({1, 1}, {2, 1}), 1);  // a blocked cell still has a cost
    // Open again, so that (2, 1) is once more the first neighbour for the short buffer below.
    grid.RemoveBlock({2, 1});

    std::array<IntPoint, 2> two;
    // Four neighbours exist, but filling stops at the size of the span and the return value is the
    // number written.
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
    // The flag decides whether the sum may fall below 1. Both cells start from the default of 1
    // and get -3: without the flag the result is raised to 1, with it -2 is stored.
    grid.AddCost({1, 0}, -3, true);
    grid.AddCost({2, 0}, 4, false);
    grid.AddCost({2, 0}, 2, false);
    EXPECT_EQ(grid.Costs()->at({0, 0}), 1);
    EXPECT_EQ(grid.Costs()->at({1, 0}), -2);  // kept as stored ...
    EXPECT_EQ(grid.Cost({0, 0}, {1, 0}), 1);  // ... but read as 1
    EXPECT_EQ(grid.Cost({0, 0}, {1, 0}), 1);
    // The cost was read twice above, yet the warning appears once.
    EXPECT_EQ(log.Count("Grid cost -2 at (1, 0) is below 1; steps cost at least 1"), 1);
    // Additions accumulate on the default: 1 + 4 + 2.
    EXPECT_EQ(grid.Cost({0, 0}, {2, 0}), 7);
}

TEST(SquareGridTest, SharedContainersAreSharedAndCopiesAreNot) {
    auto blocked = std::make_shared<SquareGrid::BlockedSet>();
    auto costs = std::make_shared<SquareGrid::CostMap>();
    SquareGrid grid(5, 5, blocked, costs);
    grid.AddBlocked({1, 1});
    // Added through the caller's own pointer, behind the grid's back, and still seen by Passable.
    blocked->insert({2, 2});
    EXPECT_TRUE(blocked->contains({1, 1}));
    EXPECT_FALSE(grid.Passable({2, 2}));

    SquareGrid copy(grid);
    copy.AddBlocked({3, 3});
    copy.AddCost({0, 0}, 5, false);
    EXPECT_FALSE(blocked->contains({3, 3}));
    EXPECT_TRUE(costs->empty());
    // The copy took over what was blocked at the time, (2, 2) included; only later changes are
    // separate.
    EXPECT_FALSE(copy.Passable({2, 2}));

    grid.Reset(2, 2, 3);
    EXPECT_TRUE(grid.Passable({1, 1}));
    // The cells are not adjacent: Cost depends on the cell entered and does not check that the
    // step is possible. 3 is the new default.
    EXPECT_EQ(grid.Cost({0, 0}, {1, 1}), 3);
    EXPECT_TRUE(blocked->contains({1, 1}));  // the caller's set was left alone
}

// Plain Dijkstra over the same grid: the cheapest cost to every cell, or -1 when unreachable.
int64_t Dijkstra(SquareGrid& grid, IntPoint start, IntPoint goal) {
    // Holds the best cost known so far, which is final for a cell once its entry comes off the
    // queue.
    std::unordered_map<IntPoint, int64_t> best{{start, 0}};
    using Item = std::pair<int64_t, int64_t>;  // cost, packed cell
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    // x goes into the upper 32 bits and y into the lower. The cast to uint32_t keeps a negative y
    // from spreading its sign bits over x.
    auto pack = [](IntPoint p) { return (static_cast<int64_t>(p.x) << 32) | static_cast<uint32_t>(p.y); };
    auto unpack = [](int64_t v) { return IntPoint{static_cast<int32_t>(v >> 32), static_cast<int32_t>(v)}; };
    open.push({0, pack(start)});
    while (!open.empty()) {
        auto [cost, packed] = open.top();
        open.pop();
        IntPoint cell = unpack(packed);
        // Improved cells are pushed again and their older entries stay queued, so an entry dearer
        // than the known best is out of date. For instance, a cell queued at 9 and then at 6 is
        // expanded at 6 and skipped at 9.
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

// Adds up the entry cost of each cell after the first, so the start's own cost is left out, as in
// the search. Along the way it checks that consecutive cells are direct neighbours and that the
// cells entered are open and inside the grid. A path of one cell costs 0.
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
    // Shared by all rounds, so records left from an earlier grid, often of another size, would
    // show up as wrong paths.
    AStarSearchData data;
    int reachable = 0;
    for (int round = 0; round < 150; ++round) {
        int32_t width = 3 + static_cast<int32_t>(random() % 18);
        int32_t height = 3 + static_cast<int32_t>(random() % 18);
        SquareGrid grid(width, height, 1);
        auto cell = [&] {
            // Braced initialisers are evaluated left to right, so x is drawn before y and the
            // sequence of grids is the same with any compiler.
            return IntPoint{static_cast<int32_t>(random() % width), static_cast<int32_t>(random() % height)};
        };
        for (int i = 0; i < width * height / 4; ++i) {
            // The same cell may be drawn again, so at most a quarter of the cells are blocked.
            grid.AddBlocked(cell());
        }
        for (int i = 0; i < width * height / 2; ++i) {
            // Adds 0 to 8; a cell drawn repeatedly keeps adding up, which spreads the costs
            // further.
            grid.AddCost(cell(), static_cast<int32_t>(random() % 9), false);
        }
        IntPoint start = cell(), goal = cell();
        // Only the start is opened. The goal may stay blocked or walled in, which gives the
        // unreachable rounds.
        grid.RemoveBlock(start);

        data.Reset(start, goal);
        ASSERT_TRUE(AStarSearch::MakePath(grid, data));
        const std::vector<IntPoint>& path = data.Path();
        int64_t expected = Dijkstra(grid, start, goal);
        SCOPED_TRACE(::testing::Message() << "round " << round);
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
        // The recorded cost has to agree with the path as well, not just the path with Dijkstra.
        EXPECT_EQ(*data.CostSoFar(goal), expected);
    }
    // More than half of the 150 rounds must have a route, or the cost comparison would hardly be
    // exercised.
    EXPECT_GT(reachable, 75);
}

TEST(AStarSearchTest, EqualCostsAreDecidedByQueueOrderAndDirectionOrder) {
    SquareGrid grid(3, 3, 1);
    AStarSearchData data;
    data.Reset({0, 0}, {1, 1});
    AStarSearch::MakePath(grid, data);
    // (1, 0) and (0, 1) both have priority 1 + 1 = 2. (1, 0) was queued first, reaches the goal at
    // cost 2, and the equal offer from (0, 1) does not replace it.
    EXPECT_EQ(data.Path(), (std::vector<IntPoint>{{0, 0}, {1, 0}, {1, 1}}));

    data.Reset({2, 2}, {1, 1});
    AStarSearch::MakePath(grid, data);
    EXPECT_EQ(data.Path(), (std::vector<IntPoint>{{2, 2}, {2, 1}, {1, 1}}));
}

TEST(AStarSearchTest, UnreachableGoalsGiveNoPath) {
    SquareGrid grid(5, 5, 1);
    grid.AddBlocked({4, 4});
    for (int32_t y = 0; y < 5; ++y) {
        // Closes column 2 from edge to edge, leaving columns 0 and 1 on the start's side: 2 * 5 =
        // 10 cells.
        grid.AddBlocked({2, y});
    }
    AStarSearchData data;
    // A blocked cell, an open cell behind the wall and a cell outside the grid. In each case the
    // search ends because its queue runs empty.
    for (IntPoint goal : {IntPoint{4, 4}, IntPoint{3, 0}, IntPoint{9, 9}}) {
        SCOPED_TRACE(::testing::Message() << goal);
        data.Reset({0, 0}, goal);
        AStarSearch::MakePath(grid, data);
        EXPECT_TRUE(data.Path().empty());
        // An empty path is not remembered as built, so a second read looks for the goal again and
        // must agree.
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
    // The second read returns the same vector without building it anew.
    EXPECT_EQ(&data.Path(), first);

    EXPECT_FALSE(AStarSearch::MakePath(grid, data));
    EXPECT_TRUE(log.Contains("MakePath refused: the search data was not reset since its last search"));
    // A refused search leaves the earlier result readable.
    EXPECT_EQ(data.Path().size(), 4u);

    data.Reset({3, 0}, {2, 0});
    // Reading between Reset and the search finds the goal unreached and gives nothing, and it must
    // not stop the next search's path from being built.
    EXPECT_TRUE(data.Path().empty());
    AStarSearch::MakePath(grid, data);
    EXPECT_EQ(data.Path(), (std::vector<IntPoint>{{3, 0}, {2, 0}}));
}

// A graph whose every step costs a negative amount: without the floor the search would never end.
class NegativeGraph : public WeightedGraph<IntPoint> {
public:
    // The grid is held by reference and has to outlive the graph; it supplies the neighbours only.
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
    // With the flag set, 1 - 20 = -19 is stored as it is.
    grid.AddCost({3, 3}, -20, true);
    SquareGrid zeroDefault(6, 6, 0);

    AStarSearchData data;
    for (SquareGrid* g : {&grid, &zeroDefault}) {
        data.Reset({0, 0}, {5, 5});
        AStarSearch::MakePath(*g, data);
        // From corner to corner takes 5 + 5 steps, each searched as 1.
        EXPECT_EQ(*data.CostSoFar({5, 5}), 10);
    }
    // Not exactly a SquareGrid, so MakePath asks it for costs through the generic steps, which
    // have a floor of their own.
    NegativeGraph negative(zeroDefault);
    data.Reset({0, 0}, {5, 5});
    AStarSearch::MakePath(negative, data);
    EXPECT_EQ(*data.CostSoFar({5, 5}), 10);
    // Each step of this graph costs -4, but the warning is given once in a search.
    EXPECT_EQ(log.Count("A step cost of -4 is below 1; the search uses 1"), 1);
}

// The search as first written, kept as the reference for which of several equal-cost paths is found:
// an insertion-ordered list scanned for the lowest priority (the earliest among equals) and hash maps.
struct ListQueueSearch {
    std::vector<std::pair<IntPoint, int32_t>> frontier;
    std::unordered_map<IntPoint, IntPoint> cameFrom;
    std::unordered_map<IntPoint, int32_t> costSoFar;

    // Expects a non-empty frontier. The strict comparison keeps the earliest of equal priorities,
    // and erasing in place keeps the rest in insertion order.
    IntPoint Dequeue() {
        size_t best = 0;
        for (size_t i = 1; i < frontier.size(); ++i) {
            if (frontier[i].second < frontier[best].second) {
                best = i;
            }
        }
        IntPoint item = frontier[best].first;
        frontier.erase(frontier.begin() + static_cast<std::ptrdiff_t>(best));
        return item;
    }

    // Good for one search per object, since the list and the maps are not cleared at the start.
    std::vector<IntPoint> Search(WeightedGraph<IntPoint>& graph, IntPoint start, IntPoint goal) {
        frontier.push_back({start, 0});
        cameFrom[start] = start;
        costSoFar[start] = 0;
        std::array<IntPoint, 8> neighbours;
        while (!frontier.empty()) {
            IntPoint current = Dequeue();
            // Stops before the goal is expanded, as the real search does; otherwise the counts of
            // reached cells would differ.
            if (current == goal) {
                break;
            }
            int32_t count = graph.NeighborsNoAlloc(current, neighbours);
            for (int32_t i = 0; i < count; ++i) {
                IntPoint next = neighbours[static_cast<size_t>(i)];
                // The same floor of 1 as in the real search, so stored costs of 0 or less compare
                // equal.
                int32_t newCost = costSoFar[current] + std::max(graph.Cost(current, next), 1);
                auto known = costSoFar.find(next);
                if (known == costSoFar.end() || newCost < known->second) {
                    costSoFar[next] = newCost;
                    frontier.push_back({next, newCost + AStarSearch::Heuristic(next, goal)});
                    cameFrom[next] = current;
                }
            }
        }
        if (!cameFrom.contains(goal)) {
            return {};
        }
        std::vector<IntPoint> path{goal};
        // When the goal is the start the loop body never runs and the path is that single cell.
        for (IntPoint step = goal; step != start;) {
            step = cameFrom.at(step);
            path.push_back(step);
        }
        std::reverse(path.begin(), path.end());
        return path;
    }
};

// Many equal-cost routes (few cost levels, few walls) and starts on, beside and far outside the grid:
// the same path, and the same cost for every reached cell, as the list queue finds.
TEST(AStarSearchTest, FindsTheSamePathsAsTheListQueue) {
    std::mt19937 random(777);
    AStarSearchData data;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        int32_t width = 1 + static_cast<int32_t>(random() % 30);
        int32_t height = 1 + static_cast<int32_t>(random() % 30);
        // Default costs of 1 or 2 and, further down, additions of at most 2 keep the costs close
        // together, so ties are frequent.
        SquareGrid grid(width, height, 1 + static_cast<int32_t>(random() % 2));
        auto cell = [&] {
            return IntPoint{static_cast<int32_t>(random() % width), static_cast<int32_t>(random() % height)};
        };
        // No walls, a tenth or a fifth of the cells: with 20 by 30 cells that is 0, 60 or 120
        // draws.
        const int walls = static_cast<int>(random() % 3) * width * height / 10;
        for (int i = 0; i < walls; ++i) {
            grid.AddBlocked(cell());
        }
        const int costly = static_cast<int>(random() % 2) * width * height / 4;
        for (int i = 0; i < costly; ++i) {
            grid.AddCost(cell(), static_cast<int32_t>(random() % 3), false);
        }
        IntPoint start = cell(), goal = cell();
        switch (round % 5) {
            case 0:
                // One column left of the grid: the start itself is kept in the table, while its
                // neighbour (0, y), unless blocked, has a flat record.
                start = {-1, static_cast<int32_t>(random() % height)};
                break;  // beside the grid
            case 1:
                // No neighbour of this cell lies in the grid, so just the start is reached and the
                // path is empty.
                start = {width + 5, height + 5};
                break;  // far outside
            default:
                grid.RemoveBlock(start);
                break;
        }
        // A new reference each round, whereas data is carried over.
        ListQueueSearch reference;
        std::vector<IntPoint> expected = reference.Search(grid, start, goal);

        data.Reset(start, goal);
        ASSERT_TRUE(AStarSearch::MakePath(grid, data));
        EXPECT_EQ(data.Path(), expected);
        EXPECT_EQ(data.ReachedCount(), reference.costSoFar.size());
        for (const auto& [reached, cost] : reference.costSoFar) {
            EXPECT_EQ(data.CostSoFar(reached), cost);
            // Predecessors are compared for cells off the path too, so a tie decided differently
            // shows up anywhere in the search.
            EXPECT_EQ(data.CameFrom(reached), reference.cameFrom.at(reached));
        }
    }
}

// Any graph, not only a grid: a graph that hands out the grid's cells shifted far from the origin.
class ShiftedGraph : public WeightedGraph<IntPoint> {
public:
    ShiftedGraph(SquareGrid& grid, IntPoint shift) : grid(grid), shift(shift) {}
    // Queries are translated back to the grid's coordinates and the answers shifted forward again;
    // mixing the two would send the search out of the grid.
    IntPoint Unshifted(IntPoint p) const { return {p.x - shift.x, p.y - shift.y}; }
    int32_t Cost(const IntPoint& a, const IntPoint& b) override {
        return grid.Cost(Unshifted(a), Unshifted(b));
    }
    std::vector<IntPoint> Neighbors(const IntPoint& id) const override {
        std::vector<IntPoint> result;
        for (IntPoint cell : grid.Neighbors(Unshifted(id))) {
            result.push_back(cell + shift);
        }
        return result;
    }
    int32_t NeighborsNoAlloc(const IntPoint& id, std::span<IntPoint> out) const override {
        int32_t count = grid.NeighborsNoAlloc(Unshifted(id), out);
        for (int32_t i = 0; i < count; ++i) {
            // The grid wrote its own coordinates into the caller's buffer, so they are shifted in
            // place, and only the count entries it filled.
            out[static_cast<size_t>(i)] = out[static_cast<size_t>(i)] + shift;
        }
        return count;
    }
    void AddCost(const IntPoint&, int32_t, bool) override {}
    void AddBlocked(const IntPoint&) override {}
    void RemoveBlock(const IntPoint&) override {}
    SquareGrid& grid;
    IntPoint shift;
};

TEST(AStarSearchTest, AnyGraphIsSearchedAlike) {
    SquareGrid grid(40, 40, 1);
    // Column 20 is closed from y = 0 to 34, so the only way across is through rows 35 to 39.
    for (int32_t y = 0; y < 35; ++y) {
        grid.AddBlocked({20, y});
    }
    const IntPoint shift{1000000, -2000000};
    ShiftedGraph shifted(grid, shift);
    AStarSearchData data;
    // The second pass searches the shifted graph while the grid's area is still set up. Its cells
    // lie far outside that rectangle and must go to the table again.
    for (int pass = 0; pass < 2; ++pass) {
        data.Reset(IntPoint{0, 0} + shift, IntPoint{39, 0} + shift);
        ASSERT_TRUE(AStarSearch::MakePath(shifted, data));
        ListQueueSearch reference;
        EXPECT_EQ(data.Path(), reference.Search(shifted, IntPoint{0, 0} + shift, IntPoint{39, 0} + shift));
        EXPECT_EQ(data.ReachedCount(), reference.costSoFar.size());
        // The same data goes on to search a grid with its flat records.
        data.Reset({0, 0}, {39, 0});
        ASSERT_TRUE(AStarSearch::MakePath(grid, data));
        // 39 steps across, 35 up to the first open row and 35 back down: 109.
        EXPECT_EQ(*data.CostSoFar({39, 0}), 39 + 2 * 35);
    }
}

TEST(PriorityQueueTest, HandsOutInTheListOrderForAnyType) {
    // Against the list scan, with many equal priorities and interleaved enqueues and dequeues.
    std::mt19937 random(5);
    PriorityQueue<std::string> queue;
    std::vector<std::pair<std::string, int32_t>> list;
    for (int step = 0; step < 3000; ++step) {
        // Two steps in three enqueue on average. An empty list forces an enqueue, because
        // list[best] below needs an entry.
        if (random() % 3 != 0 || list.empty()) {
            std::string item = "item" + std::to_string(step);
            // Only seven priorities, -3 to 3, so ties are constant and negative values are
            // covered.
            int32_t priority = static_cast<int32_t>(random() % 7) - 3;
            queue.Enqueue(item, priority);
            list.emplace_back(item, priority);
            continue;
        }
        size_t best = 0;
        for (size_t i = 1; i < list.size(); ++i) {
            if (list[i].second < list[best].second) {
                best = i;
            }
        }
        ASSERT_EQ(queue.Dequeue(), list[best].first);
        // Removing in place keeps insertion order, which the scan relies on to find the earliest
        // of equals.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
        ASSERT_EQ(queue.Count(), static_cast<int32_t>(list.size()));
    }
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    // After Clear the queue again hands out a default item, here an empty string; for pointers
    // below it is null.
    EXPECT_EQ(queue.Dequeue(), "");
    PriorityQueue<std::shared_ptr<int>> pointers;
    EXPECT_EQ(pointers.Dequeue(), nullptr);
}

}  // namespace
}  // namespace Kettleforge::Pathfinding
