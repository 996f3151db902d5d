#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform {
class MeshFilter;
class Terrain;
}  // namespace platform

namespace Brightwarp::Navigation {

// Marks a mesh or a terrain for the whole-area builder: while enabled, its object's mesh filter and
// terrain are listed, in the order the tags were enabled.
class NavMeshSourceTag : public platform::Behaviour {
public:
    // The block of the scan the tagged mesh belongs to; names its exported file (scene data).
    glm::ivec3 BloockCoord{0};

    static inline platform::PerDevice<std::vector<platform::Ref<platform::MeshFilter>>> m_Meshes;
    static inline platform::PerDevice<std::vector<platform::Ref<platform::Terrain>>> m_Terrains;

    // Replaces `sources` with one build source per listed mesh filter that still has a mesh, then
    // one per listed terrain that still exists.
    static void Collect(std::vector<platform::NavBuildSource>& sources);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What OnEnable listed, so OnDisable removes the same even while the object is being destroyed.
    platform::Ref<platform::MeshFilter> listedMesh;
    platform::Ref<platform::Terrain> listedTerrain;
};

}  // namespace Brightwarp::Navigation
