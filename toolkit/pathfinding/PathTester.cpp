/*
 * Builds a grid from the component's settings, runs the path search over it and shows the outcome
 * as marker objects plus a text label. MakePath replaces the map, gives the endpoints to the
 * search data, searches and then redraws. Each redraw removes the old markers, places one per cell
 * and uses up the visit statistics that OnPathStep gathered, so steps must be reported before the
 * redraw that is to show them. Until the first MakePath there is no map, and a redraw updates only
 * the label.
 */
#include "toolkit/pathfinding/PathTester.h"

#include <unordered_set>

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "toolkit/pathfinding/AStarSearch.h"
#include "toolkit/util/TransformExtensions.h"

namespace Kettleforge::Pathfinding {

void PathTester::Start() {
    searchPathData.emplace();
    exploredPoints.clear();
    Draw();
}

void PathTester::MakePath() {
    auto blocked = std::make_shared<SquareGrid::BlockedSet>();
    auto costs = std::make_shared<SquareGrid::CostMap>();
    auto randomCell = [this] {
        return IntPoint{platform::Random::Range(0, Width - 1), platform::Random::Range(0, Height - 1)};
    };
    if (RandomObstacles) {
        for (int32_t i = 0; i < NumRandomObstacles; ++i) {
            // Drawing the same cell twice blocks it once, so the grid can end up with fewer
            // obstacles than NumRandomObstacles.
            blocked->insert(randomCell());
        }
    } else {
        blocked->insert(BlockedPoints.begin(), BlockedPoints.end());
    }
    if (RandomizeCosts && NumRandomNonDefaultCosts > 0) {
        // The draw limit ends the loop even when the grid has fewer cells than the costs asked
        // for: with 5 wanted, it stops after 10 draws, perhaps with fewer entries. The product is
        // taken in 64 bits so that a large setting cannot overflow.
        for (int64_t draws = 0; static_cast<int32_t>(costs->size()) < NumRandomNonDefaultCosts &&
                                draws < 2 * int64_t{NumRandomNonDefaultCosts};
             ++draws) {
            IntPoint cell = randomCell();
            if (!costs->contains(cell)) {
                (*costs)[cell] = platform::Random::Range(MinMaxRandomCosts.x, MinMaxRandomCosts.y);
            }
        }
    }
    map = std::make_unique<SquareGrid>(Width, Height, blocked, costs);
    if (!searchPathData) {
        searchPathData.emplace();
    }
    searchPathData->Reset(StartPoint, GoalPoint);
    AStarSearch::MakePath(*map, *searchPathData);
    Draw();
}

// A cell reported again overwrites its priority but still raises the total, so two reports of one
// cell give "1 / 2" in the label. The maximum starts at 0, so negative priorities do not show in
// it.
void PathTester::OnPathStep(IntPoint point, int32_t priority) {
    ++totalPointsVisited;
    maxPriority = std::max(maxPriority, priority);
    exploredPoints[point] = priority;
}

void PathTester::Draw() {
    Extensions::TransformExtensions::ClearImmediate(entity());
    const std::vector<IntPoint> noPath;
    const std::vector<IntPoint>& path = searchPathData ? searchPathData->Path() : noPath;
    std::unordered_set<IntPoint> onPath(path.begin(), path.end());
    for (int32_t x = 0; x < Width; ++x) {
        for (int32_t y = 0; y < Height; ++y) {
            if (!onPath.contains({x, y})) {
                PlaceMarker({x, y}, EmptySpot, true);
            }
        }
    }
    // A path of a single cell gets the start marker, since the first index is tested before the
    // last.
    for (size_t i = 0; i < path.size(); ++i) {
        if (i == 0) {
            PlaceMarker(path[i], StartSpot, false);
        } else if (i + 1 == path.size()) {
            PlaceMarker(path[i], GoalSpot, false);
        } else {
            PlaceMarker(path[i], PathSpot, true);
        }
    }
    m_LastLabel = std::to_string(exploredPoints.size()) + " / " + std::to_string(totalPointsVisited) + " (" +
                  std::to_string(maxPriority) + ")";
    if (debugText) {
        debugText->SetText(m_LastLabel);
    }
    exploredPoints.clear();
    totalPointsVisited = 0;
    maxPriority = 0;
}

void PathTester::PlaceMarker(IntPoint cell, const std::string& templateName, bool tinted) {
    if (!map) {
        return;
    }
    // A blocked cell gets BlockedSpot whatever template the caller asked for.
    platform::Entity* marker = platform::Instantiate(map->Passable(cell) ? templateName : BlockedSpot);
    if (!marker) {
        return;
    }
    // Integer division centres the grid on this entity: a width of 4 gives x offsets of -2 to 1
    // cells, a height of 3 gives y offsets of -1 to 1.
    glm::vec3 offset(CellSize.x * static_cast<float>(cell.x - Width / 2),
                     CellSize.y * static_cast<float>(cell.y - Height / 2), 0.0f);
    marker->SetPosition(entity()->Position() + offset);
    marker->SetParent(entity(), true);
    // A maximum cost of 0 or less would make the division below meaningless, so such markers keep
    // their template's colour.
    if (!tinted || MinMaxRandomCosts.y <= 0) {
        return;
    }
    float cost = static_cast<float>(map->StoredCost(cell));
    // Dearer cells get a stronger tint: with a maximum of 4, cost 1 gives 0.875 and cost 4 gives
    // 0.5. Explored cells turn blue, the others red.
    float g = 0.5f + (1.0f - cost / static_cast<float>(MinMaxRandomCosts.y)) * 0.5f;
    platform::Color color =
        exploredPoints.contains(cell) ? platform::Color(g, g, 1.0f, 1.0f) : platform::Color(1.0f, g, g, 1.0f);
    for (platform::SpriteRenderer* sprite : marker->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
        sprite->SetColor(color);
    }
}

}  // namespace Kettleforge::Pathfinding
