#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/navigation/NavigationTypes.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

// The finished result of one build: a Detour mesh of the build's tiles and a query object over it.
// Immutable once made; the main thread swaps it into a NavigationData. Pieces built as cells of
// one grid are also joined into one content of their cells' tiles (NavTileGrid).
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

    // A piece built as one tile keeps that tile as it would be as a cell of a grid of pieces: the
    // same ground, without the vertices its outline gets on the build box's faces for links
    // (NavTileGrid joins these). Empty for builds of several tiles.
    const std::vector<unsigned char>& CellTile() const { return m_CellTile; }
    // Whether this content joins the cells of a grid of pieces.
    bool IsJoined() const { return m_Joined; }

private:
    friend class NavMeshBuilder;
    friend class NavTileGrid;

    NavAgentSettings m_Settings;
    Bounds m_Bounds;
    dtNavMesh* m_Mesh = nullptr;
    dtNavMeshQuery* m_Query = nullptr;
    int32_t m_TileCount = 0;
    int32_t m_PolygonCount = 0;
    int32_t m_VertexCount = 0;
    std::vector<unsigned char> m_CellTile;
    bool m_Joined = false;
};

}  // namespace platform
