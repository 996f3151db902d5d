#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "toolkit/pathfinding/AStarSearchData.h"
#include "toolkit/pathfinding/SquareGrid.h"

namespace Kettleforge::Pathfinding {

// A test scene's component: lays out a marker per grid cell below itself and shows the found path.
// Marker templates are registered object templates; tints go to the markers' sprite renderers.
class PathTester : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> debugText;
    std::vector<IntPoint> BlockedPoints;
    int32_t Width = 0;
    int32_t Height = 0;
    std::string EmptySpot;
    std::string BlockedSpot;
    std::string StartSpot;
    std::string GoalSpot;
    std::string PathSpot;
    glm::vec2 CellSize{1.0f, 1.0f};
    IntPoint StartPoint;
    IntPoint GoalPoint;
    bool RandomObstacles = false;
    bool RandomizeCosts = false;
    IntPoint MinMaxRandomCosts;
    int32_t NumRandomObstacles = 0;
    int32_t NumRandomNonDefaultCosts = 0;

    // Builds a grid from the settings, searches and redraws.
    void MakePath();
    void OnPathStep(IntPoint point, int32_t priority);

    const SquareGrid* Map() const { return map.get(); }
    const std::string& LastLabel() const { return m_LastLabel; }

protected:
    void Start() override;

private:
    void Draw();
    void PlaceMarker(IntPoint cell, const std::string& templateName, bool tinted);

    std::optional<AStarSearchData> searchPathData;
    std::unique_ptr<SquareGrid> map;
    std::unordered_map<IntPoint, int32_t> exploredPoints;
    int32_t totalPointsVisited = 0;
    int32_t maxPriority = 0;
    std::string m_LastLabel;
};

}  // namespace Kettleforge::Pathfinding
