#pragma once

#include <glm/glm.hpp>

#include "platform/navigation/NavigationTypes.h"

namespace Brightwarp::Navigation {

// What the build coordinator asks of the debug view of one chunk, made from its visualiser
// template while it visualises.
class IChunkBuildVisualizer {
public:
    virtual void Initialize(const glm::vec3& center, const glm::vec3& size) = 0;
    // Shows the anchor pairs of the chunk's links after a link pass.
    virtual void UpdateVisualization(const platform::NavMeshTriangulation& triangulation) = 0;

protected:
    ~IChunkBuildVisualizer() = default;
};

}  // namespace Brightwarp::Navigation
