/*
 * Computes a path with Detour's queries alone and measures its length, as a reference to hold
 * other path results against. Both ends are snapped to the mesh, a polygon corridor is searched
 * between them, and the corridor is then pulled into a line of corner points.
 */
#include "platform/testing/DetourOracle.h"

#include <DetourNavMeshQuery.h>

#include "platform/navigation/NavGraph.h"

namespace platform::testing {

// Fewer than two corners give 0.
float PathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) {
        length += glm::length(corners[i] - corners[i - 1]);
    }
    return length;
}

float DetourAnswer::Length() const {
    return PathLength(corners);
}

DetourAnswer AskDetour(const NavMeshContent& content, const glm::vec3& from, const glm::vec3& to) {
    DetourAnswer answer;
    dtNavMeshQuery query;
    query.init(content.Mesh(), 65535);
    dtQueryFilter filter;
    filter.setIncludeFlags(0xffff);
    const glm::vec3 extents = NavGraph::AgentExtents(content.Settings());
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start;
    glm::vec3 end;
    query.findNearestPoly(&from.x, &extents.x, &filter, &startRef, &start.x);
    query.findNearestPoly(&to.x, &extents.x, &filter, &endRef, &end.x);
    // 0 is Detour's null reference: no polygon was found in the box around that end, and the
    // answer keeps mapped false and PathInvalid.
    if (!startRef || !endRef) {
        return answer;
    }
    answer.mapped = true;
    std::vector<dtPolyRef> polys(4096);
    int count = 0;
    const dtStatus status = query.findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &count,
                                           static_cast<int>(polys.size()));
    answer.status = (status & DT_PARTIAL_RESULT) ? NavPathStatus::PathPartial : NavPathStatus::PathComplete;
    glm::vec3 goal = end;
    // A partial path stops short of the end polygon, so the goal moves to the nearest point on the
    // last polygon reached, and the corners end inside the corridor.
    if (polys[static_cast<size_t>(count) - 1] != endRef) {
        query.closestPointOnPoly(polys[static_cast<size_t>(count) - 1], &end.x, &goal.x, nullptr);
    }
    // Three floats per corner, with room for count + 4 corners: 10 polygons give 14 corners and 42
    // floats.
    std::vector<float> straight(static_cast<size_t>(count + 4) * 3);
    int corners = 0;
    query.findStraightPath(&start.x, &goal.x, polys.data(), count, straight.data(), nullptr, nullptr,
                           &corners, count + 4, 0);
    for (int i = 0; i < corners; ++i) {
        answer.corners.emplace_back(straight[static_cast<size_t>(i) * 3],
                                    straight[static_cast<size_t>(i) * 3 + 1],
                                    straight[static_cast<size_t>(i) * 3 + 2]);
    }
    return answer;
}

}  // namespace platform::testing
