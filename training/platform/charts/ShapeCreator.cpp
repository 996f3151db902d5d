/*
 * Builds the scene object for one filled polygon. The constructor makes the object with its
 * renderer and an empty mesh filter, and AddPoints then gives that filter a mesh triangulated from
 * the outline.
 */
#include "training/platform/charts/ShapeCreator.h"

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "training/platform/Triangulator.h"

namespace Mindloft::Charts::UI {

ShapeCreator::ShapeCreator(platform::Entity* parent, glm::vec3 origin,
                           std::shared_ptr<platform::Material> material) {
    platform::Entity* shape = platform::Entity::Create("Shape");
    shape->SetParent(parent, true);
    shape->SetLocalScale(glm::vec3(1));
    const int32_t layer = platform::LayerMask::NameToLayer(kLayerName);
    // A missing layer is reported but doesn't stop the constructor: the shape is still made and
    // stays on the layer it was created with.
    if (layer >= 0) {
        shape->SetLayer(layer);
    } else {
        platform::Log::Error(std::string("No layer is named \"") + kLayerName +
                             "\"; the chart shape stays on " +
                             platform::LayerMask::LayerToName(shape->Layer()));
    }
    // The small step in z keeps the shape out of the background's plane, where the two surfaces
    // would flicker through each other.
    shape->SetPosition({origin.x, origin.y, origin.z - 0.001f});
    shape->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(std::move(material));
    _meshFilter = shape->AddComponent<platform::MeshFilter>();
    _instance = shape;
}

// Despite its name it replaces the whole outline: each call builds a new mesh from the given
// points alone.
void ShapeCreator::AddPoints(const std::vector<glm::vec2>& points) {
    if (points.size() < 3 || !_meshFilter) {
        return;
    }
    std::vector<glm::vec3> vertices;
    vertices.reserve(points.size());
    for (const glm::vec2& p : points) {
        vertices.emplace_back(p.x, p.y, -0.01f);
    }
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->SetVertices(std::move(vertices));
    // Triangle indices refer to positions in `points`, so the vertices above must stay one per
    // point and in the same order. Normals are computed from these triangles and have to come
    // after them.
    mesh->SetTriangles(tessel::Triangulator(points).Triangulate());
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    _meshFilter->SetSharedMesh(std::move(mesh));
}

void ShapeCreator::Clear() {
    if (_meshFilter && _meshFilter->SharedMesh()) {
        _meshFilter->SetSharedMesh(nullptr);
        platform::Destroy(_meshFilter->entity());
    }
    if (_instance) {
        platform::Destroy(_instance.Get());
    }
}

}  // namespace Mindloft::Charts::UI
