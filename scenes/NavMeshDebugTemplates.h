#pragma once

namespace platform {
class Entity;
}

namespace Brightwarp::Navigation {
class NavMeshWireframeVisualizer;
}

namespace tessel::scenes {

inline constexpr const char* kNavMeshMarkerTemplate = "NavMeshDebug/Marker";
inline constexpr const char* kNavMeshChunkViewTemplate = "NavMeshDebug/ChunkView";
inline constexpr const char* kNavMeshAgentTemplate = "NavMeshDebug/Agent";

// The navigation debug views' templates: a small unlit marker, a chunk's anchor view and a test
// agent that shows itself with a marker.
void RegisterNavMeshDebugTemplates();

// A wireframe of the mesh's boundary (red sides, green corners), disabled until switched on.
Brightwarp::Navigation::NavMeshWireframeVisualizer* BuildNavMeshWireframe(platform::Entity* parent);

// The wireframe and the link markers under `parent`, following the device's navigation debug switch.
void BuildNavMeshDebugViews(platform::Entity* parent);

}  // namespace tessel::scenes
