/*
 * Implements the grid over two hash containers, a set of blocked cells and a map of costs in which
 * a missing cell means the default cost. Both are held by shared pointers that callers may share,
 * so edits made here show up for other holders. Every constructor and setter replaces a null
 * container with an empty one, which lets the remaining methods dereference them unchecked. The
 * search side reads the grid through the neighbour and cost methods, which apply the bounds, the
 * blocked set and the minimum step cost.
 */
#include "toolkit/pathfinding/SquareGrid.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/log/Log.h"

namespace Kettleforge::Pathfinding {

namespace {
template <typename T>
std::shared_ptr<T> OrNew(std::shared_ptr<T> given) {
    return given ? std::move(given) : std::make_shared<T>();
}
}  // namespace

SquareGrid::SquareGrid(int32_t width, int32_t height, int32_t defaultCost)
    : width(width),
      height(height),
      blocked(std::make_shared<BlockedSet>()),
      costs(std::make_shared<CostMap>()),
      defaultCost(defaultCost) {}

// The low-cost flag is not copied, so the copy can log its own warning.
SquareGrid::SquareGrid(const SquareGrid& source)
    : WeightedGraph<IntPoint>(),
      width(source.width),
      height(source.height),
      blocked(std::make_shared<BlockedSet>(*source.blocked)),
      costs(std::make_shared<CostMap>(*source.costs)),
      defaultCost(source.defaultCost) {}

SquareGrid::SquareGrid(int32_t width, int32_t height, std::shared_ptr<BlockedSet> initialBlockedList,
                       std::shared_ptr<CostMap> initialCosts)
    : width(width),
      height(height),
      blocked(OrNew(std::move(initialBlockedList))),
      costs(OrNew(std::move(initialCosts))),
      defaultCost(1) {}

// New containers are assigned instead of clearing the old ones, so anyone still sharing those
// keeps their contents.
void SquareGrid::Reset(int32_t newWidth, int32_t newHeight, int32_t newDefaultCost) {
    width = newWidth;
    height = newHeight;
    defaultCost = newDefaultCost;
    blocked = std::make_shared<BlockedSet>();
    costs = std::make_shared<CostMap>();
}

void SquareGrid::Reset(int32_t newWidth, int32_t newHeight, std::shared_ptr<BlockedSet> initialBlockedList,
                       std::shared_ptr<CostMap> initialCosts) {
    // Sets the size and a default cost of 1; the empty containers it creates are replaced just
    // below.
    Reset(newWidth, newHeight, 1);
    blocked = OrNew(std::move(initialBlockedList));
    costs = OrNew(std::move(initialCosts));
}

void SquareGrid::SetBlocked(std::shared_ptr<BlockedSet> replacement) {
    blocked = OrNew(std::move(replacement));
}

bool SquareGrid::InBounds(const IntPoint& id) const {
    return id.x >= 0 && id.y >= 0 && id.x < width && id.y < height;
}

// A cell outside the grid counts as passable unless it is in the set, so callers that need a real
// cell must also ask InBounds.
bool SquareGrid::Passable(const IntPoint& id) const {
    return !blocked->contains(id);
}

int32_t SquareGrid::StoredCost(const IntPoint& id) const {
    auto it = costs->find(id);
    return it == costs->end() ? defaultCost : it->second;
}

int32_t SquareGrid::Cost(const IntPoint&, const IntPoint& b) {
    int32_t cost = StoredCost(b);
    if (cost >= 1) {
        return cost;
    }
    // The flag is set at the first low cost and Reset leaves it set, so later low costs are raised
    // to 1 silently.
    if (!m_LoggedLowCost) {
        m_LoggedLowCost = true;
        platform::Log::Warning("Grid cost " + std::to_string(cost) + " at (" + std::to_string(b.x) + ", " +
                               std::to_string(b.y) + ") is below 1; steps cost at least 1");
    }
    return 1;
}

int32_t SquareGrid::NeighborsNoAlloc(const IntPoint& id, std::span<IntPoint> neighbors) const {
    int32_t written = 0;
    for (const IntPoint& dir : DIRS) {
        // Testing for room before each write keeps a short span from being overrun; it then holds
        // the first neighbours in DIRS order. In a 4 by 3 grid with nothing blocked, (0,0) yields
        // (1,0) and (0,1), and the return value is 2.
        if (static_cast<size_t>(written) >= neighbors.size()) {
            break;
        }
        IntPoint next = id + dir;
        if (InBounds(next) && Passable(next)) {
            neighbors[static_cast<size_t>(written++)] = next;
        }
    }
    return written;
}

std::vector<IntPoint> SquareGrid::Neighbors(const IntPoint& id) const {
    // There is one slot per direction, so the list is never cut short.
    std::array<IntPoint, DIRS.size()> storage;
    int32_t count = NeighborsNoAlloc(id, storage);
    return std::vector<IntPoint>(storage.begin(), storage.begin() + count);
}

void SquareGrid::AddCost(const IntPoint& atLocation, int32_t costDelta, bool allowLowerThanDefaultCost) {
    // A cell without an entry starts from the default cost, while an existing entry is kept. The
    // entry remains even when the delta is 0, and the location is not checked against the bounds.
    auto [it, added] = costs->try_emplace(atLocation, defaultCost);
    // The sum is formed in 64 bits and clamped, so extreme values stop at the int32_t limits
    // instead of overflowing. With a default of 1, adding 5 stores 6; adding -10 then gives -4,
    // which is stored as 1 unless lower costs are allowed.
    int64_t cost = static_cast<int64_t>(it->second) + costDelta;
    cost = std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX);
    if (!allowLowerThanDefaultCost && cost < defaultCost) {
        cost = defaultCost;
    }
    it->second = static_cast<int32_t>(cost);
}

// Adds to the present set, so blocked cells outside the bounds stay in it; a width or height of 0
// adds nothing.
void SquareGrid::BlockAll() {
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            blocked->insert({x, y});
        }
    }
}

}  // namespace Kettleforge::Pathfinding
