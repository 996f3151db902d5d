#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"

namespace platform {

// A height field: resolution x resolution samples over a size, heights as fractions of size.y.
// Sample (0, 0) sits at the terrain's local origin; x runs along +x and z along +z.
class TerrainData {
public:
    TerrainData() = default;
    TerrainData(int32_t resolution, const glm::vec3& size);

    int32_t Resolution() const { return m_Resolution; }
    const glm::vec3& Size() const { return m_Size; }
    void SetSize(const glm::vec3& size) { m_Size = size; }
    // Heights in [0, 1], row by row along z; a list of the wrong length is refused.
    bool SetHeights(std::vector<float> heights);
    float HeightAt(int32_t x, int32_t z) const;  // world units above the terrain's origin

    // The surface as triangles in the terrain's local space.
    void Triangulate(std::vector<glm::vec3>& vertices, std::vector<int32_t>& indices) const;

private:
    int32_t m_Resolution = 0;
    glm::vec3 m_Size{0.0f};
    std::vector<float> m_Heights;
};

// A terrain placed in the world by its entity's position.
class Terrain : public Component {
public:
    Terrain() = default;
    explicit Terrain(std::shared_ptr<TerrainData> data) : m_Data(std::move(data)) {}

    const std::shared_ptr<TerrainData>& GetTerrainData() const { return m_Data; }
    void SetTerrainData(std::shared_ptr<TerrainData> data) { m_Data = std::move(data); }
    // The world box of the surface.
    Bounds WorldBounds() const;

private:
    std::shared_ptr<TerrainData> m_Data;
};

}  // namespace platform
