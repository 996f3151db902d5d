#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/navigation/NavBuildOperation.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform {

class NavigationData;

// Which objects a surface collects geometry from: all of the device, those whose bounds touch its
// volume, or its own entity and its children.
enum class NavCollectObjects : int32_t { All = 0, Volume = 1, Children = 2 };
// Which geometry: the meshes of mesh renderers, or the shapes of solid colliders.
enum class NavCollectGeometry : int32_t { RenderMeshes = 0, PhysicsColliders = 1 };

// Builds navigation data over a box (its volume, placed by the entity's position and rotation;
// scale is not applied) from the geometry it collects. The mesh reaches the volume's faces, so
// neighbouring surfaces meet on their shared face with boundary edges there.
class NavigationSurface : public Behaviour {
public:
    int32_t m_AgentTypeID = 0;
    NavCollectObjects m_CollectObjects = NavCollectObjects::Volume;
    glm::vec3 m_Center{0.0f, 2.0f, 0.0f};
    glm::vec3 m_Size{10.0f, 4.0f, 10.0f};
    int32_t m_LayerMask = -1;
    NavCollectGeometry m_UseGeometry = NavCollectGeometry::RenderMeshes;
    int32_t m_DefaultArea = kNavWalkableArea;

    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& center) { m_Center = center; }
    const glm::vec3& Size() const { return m_Size; }
    void SetSize(const glm::vec3& size) { m_Size = size; }

    // The volume in world space: the box enclosing it after the entity's position and rotation.
    Bounds WorldVolumeBounds() const;
    // The settings of the surface's agent type.
    NavAgentSettings BuildSettings() const;
    // The sources a build would use now.
    std::vector<NavBuildSource> CollectSources() const;
    // Starts an asynchronous update of `data` over the volume.
    std::shared_ptr<NavBuildOperation> UpdateNavMesh(const std::shared_ptr<NavigationData>& data) const;

private:
    bool Wanted(const Entity& owner, const Bounds& sourceBounds, const Bounds& collectBox) const;
};

}  // namespace platform
