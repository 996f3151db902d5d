#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "training/platform/charts/LineCreatorPoint.h"

namespace platform {
class Entity;
class Material;
class MeshFilter;
}  // namespace platform

namespace Mindloft::Charts::UI {

// A flat strip of constant width along a polyline, on an object of its own named "Line": one pair of
// vertices per point, each pair turned across the line at that point.
class LineCreator {
public:
    LineCreator(float width, glm::vec3 origin, std::shared_ptr<platform::Material> material);

    // Fewer than two points do nothing. A second call adds new points and replaces the mesh.
    void AddPoints(const std::vector<glm::vec3>& points);
    void Destroy();

    platform::Entity* Instance() const { return _instance.Get(); }
    platform::MeshFilter* MeshHolder() const { return _meshFilter.Get(); }
    const std::vector<platform::Ref<LineCreatorPoint>>& Points() const { return _points; }

private:
    LineCreatorPoint* CreatePoint(glm::vec3 localPosition);
    void TurnPoint(size_t index);
    void BuildMesh(const std::vector<glm::vec3>& points);

    platform::Ref<platform::Entity> _instance;
    platform::Ref<platform::MeshFilter> _meshFilter;
    float _width = 0;
    std::vector<platform::Ref<LineCreatorPoint>> _points;
};

}  // namespace Mindloft::Charts::UI
