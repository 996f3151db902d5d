#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Bounds.h"
#include "platform/navigation/NavigationTypes.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

// The finished result of one build: a Detour mesh of the build's tiles and a query object over it.
// Immutable once made; the main thread swaps it into a NavigationData.
class NavMeshContent {
public:
    NavMeshContent(NavAgentSettings settings, Bounds bounds);
    ~NavMeshContent();
    NavMeshContent(const NavMeshContent&) = delete;
    NavMeshContent& operator=(const NavMeshContent&) = delete;

    const NavAgentSettings& Settings() const { return m_Settings; }
    const Bounds& BuildBounds() const { return m_Bounds; }
    // Null when the build found nothing walkable.
    const dtNavMesh* Mesh() const { return m_Mesh; }
    const dtNavMeshQuery* Query() const { return m_Query; }
    int32_t TileCount() const { return m_TileCount; }
    int32_t PolygonCount() const { return m_PolygonCount; }
    int32_t VertexCount() const { return m_VertexCount; }

private:
    friend class NavMeshBuilder;

    NavAgentSettings m_Settings;
    Bounds m_Bounds;
    dtNavMesh* m_Mesh = nullptr;
    dtNavMeshQuery* m_Query = nullptr;
    int32_t m_TileCount = 0;
    int32_t m_PolygonCount = 0;
    int32_t m_VertexCount = 0;
};

}  // namespace platform
