#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace platform {

class Mesh;

// Holds the mesh a mesh renderer on the same entity draws.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : m_Mesh(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace platform
