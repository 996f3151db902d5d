/*
 * Lists tagged meshes and terrains per device and turns those lists into navigation build sources.
 * OnEnable adds what it finds on the object and remembers it, OnDisable takes exactly that out
 * again, and Collect reads the lists whenever a build needs its input.
 */
#include "navmesh/NavMeshSourceTag.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Entity.h"
#include "platform/navigation/Terrain.h"
#include "platform/render/MeshFilter.h"

namespace Brightwarp::Navigation {
namespace {

template <typename T>
void RemoveFrom(std::vector<platform::Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const platform::Ref<T>& entry) { return entry.Raw() == item; });
}

}  // namespace

void NavMeshSourceTag::OnEnable() {
    listedMesh = entity()->GetComponent<platform::MeshFilter>();
    listedTerrain = entity()->GetComponent<platform::Terrain>();
    // An object may have both components, one or neither; each one present is listed separately.
    if (listedMesh) {
        m_Meshes->push_back(listedMesh);
    }
    if (listedTerrain) {
        m_Terrains->push_back(listedTerrain);
    }
}

void NavMeshSourceTag::OnDisable() {
    RemoveFrom(*m_Meshes, listedMesh.Raw());
    RemoveFrom(*m_Terrains, listedTerrain.Raw());
    listedMesh.Reset();
    listedTerrain.Reset();
}

void NavMeshSourceTag::Collect(std::vector<platform::NavBuildSource>& sources) {
    sources.clear();
    for (const platform::Ref<platform::MeshFilter>& filter : *m_Meshes) {
        // A listed filter can outlive its mesh or be destroyed itself; either way it yields no
        // source.
        if (!filter || !filter->SharedMesh()) {
            continue;
        }
        platform::NavBuildSource source;
        source.shape = platform::NavSourceShape::Mesh;
        source.sourceMesh = filter->SharedMesh();
        source.transform = filter->entity()->LocalToWorldMatrix();
        source.area = 0;
        // Set for meshes only; a terrain source leaves it empty.
        source.component = filter.Get();
        sources.push_back(std::move(source));
    }
    for (const platform::Ref<platform::Terrain>& terrain : *m_Terrains) {
        if (!terrain) {
            continue;
        }
        platform::NavBuildSource source;
        source.shape = platform::NavSourceShape::Terrain;
        source.sourceTerrain = terrain->GetTerrainData();
        // A terrain contributes its position alone: rotation and scale of its object are ignored,
        // unlike the full matrix used for meshes.
        source.transform = glm::translate(glm::mat4(1.0f), terrain->entity()->Position());
        source.area = 0;
        sources.push_back(std::move(source));
    }
}

}  // namespace Brightwarp::Navigation
