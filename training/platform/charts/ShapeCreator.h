#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"

namespace platform {
class Entity;
class Material;
class MeshFilter;
class Mesh;
}  // namespace platform

namespace Mindloft::Charts::UI {

// Fills one flat polygon (a spider chart's series area) with a mesh on an object of its own named
// "Shape", placed just in front of the chart's background.
class ShapeCreator {
public:
    static constexpr const char* kLayerName = "AlwaysVisible";

    ShapeCreator(platform::Entity* parent, glm::vec3 origin, std::shared_ptr<platform::Material> material);

    // Fewer than three points change nothing (an earlier mesh stays).
    void AddPoints(const std::vector<glm::vec2>& points);
    void Clear();

    platform::Entity* Instance() const { return _instance.Get(); }
    platform::MeshFilter* MeshHolder() const { return _meshFilter.Get(); }

private:
    platform::Ref<platform::Entity> _instance;
    platform::Ref<platform::MeshFilter> _meshFilter;
};

}  // namespace Mindloft::Charts::UI
