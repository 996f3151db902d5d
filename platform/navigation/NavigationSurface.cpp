/*
 * Turns a surface's volume and settings into a navigation build: it picks the entities that count,
 * describes their geometry as build sources and hands them to the device's navigation system.
 * UpdateNavMesh gathers settings, sources and bounds afresh on every call, so changed fields take
 * effect with the next build. The geometry mode chooses between render meshes and colliders, while
 * terrains are collected in both modes. Without a device nothing is collected or built.
 */
#include "platform/navigation/NavigationSurface.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/navigation/Terrain.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace platform {
namespace {

// Made on the first call and shared from then on, so box colliders differ in their transform and
// not in their mesh.
const std::shared_ptr<const Mesh>& UnitCube() {
    static const std::shared_ptr<const Mesh> cube = Mesh::CreateCube();
    return cube;
}

const std::shared_ptr<const Mesh>& UnitSphere() {
    static const std::shared_ptr<const Mesh> sphere = Mesh::CreateSphere(12, 8);
    return sphere;
}

// Extents are half sizes, so each side face moves out by `by`. The height stays as it is.
Bounds GrowAcross(Bounds box, float by) {
    box.extents.x += by;
    box.extents.z += by;
    return box;
}

}  // namespace

Bounds NavigationSurface::WorldVolumeBounds() const {
    const glm::vec3 position = entity() ? entity()->Position() : glm::vec3(0.0f);
    const glm::quat rotation = entity() ? entity()->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::mat3 turn = glm::mat3_cast(rotation);
    const glm::vec3 half = m_Size * 0.5f;
    // Half the size of the upright box around the turned volume: the absolute values of its three
    // turned half axes, added up. A 10 x 4 x 10 volume turned 45 degrees about y gets 5 * 0.707 +
    // 5 * 0.707 = 7.07 in x and z, so it is about 14.1 wide.
    const glm::vec3 extents =
        glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y + glm::abs(turn[2]) * half.z;
    return Bounds(position + rotation * m_Center, extents * 2.0f);
}

NavAgentSettings NavigationSurface::BuildSettings() const {
    Device* device = GetDevice();
    return device ? NavigationSystem::Of(*device).GetSettingsByID(m_AgentTypeID) : NavAgentSettings{};
}

// The active state and the layer are tested first and hold for every mode. `collectBox` matters in
// Volume mode alone.
bool NavigationSurface::Wanted(const Entity& owner, const Bounds& sourceBounds,
                               const Bounds& collectBox) const {
    if (!owner.ActiveInHierarchy() || !LayerMask(m_LayerMask).Contains(owner.Layer())) {
        return false;
    }
    switch (m_CollectObjects) {
        case NavCollectObjects::All:
            return true;
        case NavCollectObjects::Volume:
            return sourceBounds.Intersects(collectBox);
        case NavCollectObjects::Children:
            return &owner == entity() || owner.IsChildOf(entity());
    }
    return false;
}

std::vector<NavBuildSource> NavigationSurface::CollectSources() const {
    std::vector<NavBuildSource> sources;
    Device* device = GetDevice();
    if (!device) {
        return sources;
    }
    const NavAgentSettings settings = BuildSettings();
    // Geometry just outside the volume has to be collected too, or a floor that goes on past a
    // face would seem to end there and be eroded. The margin is the radius rounded up to whole
    // voxels plus three more: radius 0.25 with voxels of 0.1 gives (3 + 3) * 0.1 = 0.6.
    const float border = (std::ceil(settings.agentRadius / settings.voxelSize) + 3.0f) * settings.voxelSize;
    const Bounds collectBox = GrowAcross(WorldVolumeBounds(), border);
    World& world = device->GetWorld();
    auto add = [&](std::shared_ptr<const Mesh> mesh, const glm::mat4& transform, Component* component) {
        NavBuildSource source;
        source.shape = NavSourceShape::Mesh;
        source.sourceMesh = std::move(mesh);
        source.transform = transform;
        source.area = m_DefaultArea;
        source.component = component;
        sources.push_back(std::move(source));
    };
    if (m_UseGeometry == NavCollectGeometry::RenderMeshes) {
        for (MeshFilter* filter : world.FindAll<MeshFilter>()) {
            const Entity& owner = *filter->entity();
            auto* renderer = owner.GetComponent<MeshRenderer>();
            // The order of the tests counts: the renderer is known to exist before its bounds are
            // read.
            if (!filter->SharedMesh() || !renderer || !renderer->Enabled() ||
                !Wanted(owner, renderer->GetBounds(), collectBox)) {
                continue;
            }
            add(filter->SharedMesh(), owner.LocalToWorldMatrix(), filter);
        }
    } else {
        for (Collider* collider : world.FindAll<Collider>()) {
            const Entity& owner = *collider->entity();
            if (!collider->IsLive() || collider->IsTrigger() ||
                !Wanted(owner, collider->GetBounds(), collectBox)) {
                continue;
            }
            const glm::mat4 placement = owner.LocalToWorldMatrix();
            // Box, sphere and mesh colliders are turned into sources; a collider of another type
            // adds nothing.
            if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
                // The unit cube is scaled to the box's size first, then moved to its centre and
                // placed by the entity, so centre and size are in the entity's local space.
                add(UnitCube(), glm::scale(glm::translate(placement, box->Center()), box->Size()), collider);
            } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
                add(UnitSphere(),
                    glm::scale(glm::translate(placement, sphere->Center()),
                               glm::vec3(2.0f * sphere->Radius())),
                    collider);
            } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(collider);
                       meshCollider && meshCollider->SharedMesh()) {
                add(meshCollider->SharedMesh(), placement, collider);
            }
        }
    }
    for (Terrain* terrain : world.FindAll<Terrain>()) {
        const Entity& owner = *terrain->entity();
        if (!terrain->GetTerrainData() || !Wanted(owner, terrain->WorldBounds(), collectBox)) {
            continue;
        }
        NavBuildSource source;
        source.shape = NavSourceShape::Terrain;
        source.sourceTerrain = terrain->GetTerrainData();
        // A terrain is placed by its entity's position alone; rotation and scale are left out.
        source.transform = glm::translate(glm::mat4(1.0f), owner.Position());
        source.area = m_DefaultArea;
        source.component = terrain;
        sources.push_back(std::move(source));
    }
    return sources;
}

std::shared_ptr<NavBuildOperation> NavigationSurface::UpdateNavMesh(
    const std::shared_ptr<NavigationData>& data) const {
    Device* device = GetDevice();
    if (!device) {
        return nullptr;
    }
    // The build gets the volume itself, not the wider box used to choose the sources.
    return NavigationSystem::Of(*device).UpdateNavMeshDataAsync(data, BuildSettings(), CollectSources(),
                                                                WorldVolumeBounds());
}

}  // namespace platform
