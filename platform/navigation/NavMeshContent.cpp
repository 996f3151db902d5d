/*
 * Holds one build's mesh and query, both null until set, and frees the query before its mesh.
 */
#include "platform/navigation/NavMeshContent.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace platform {

NavMeshContent::NavMeshContent(NavAgentSettings settings, Bounds bounds)
    : m_Settings(settings), m_Bounds(bounds) {}

NavMeshContent::~NavMeshContent() {
    dtFreeNavMeshQuery(m_Query);
    dtFreeNavMesh(m_Mesh);
}

}  // namespace platform
