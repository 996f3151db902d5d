#pragma once

namespace tessel::scenes {

inline constexpr const char* kNavMeshAreaSceneName = "NavMeshArea";
inline constexpr int kNavMeshAreaSceneIndex = 4;

// A developers' scene for the whole-area navigation builder: a floor of tagged tiles in front of the
// seat (one raised as a step), the builder that rebuilds their mesh in clusters about once a second,
// a swarm of test agents that walk to the mesh's edges and corners, and an object dropper.
void BuildNavMeshAreaScene();

}  // namespace tessel::scenes
