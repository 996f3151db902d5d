/*
 * Stores a square grid of height fractions and turns it into triangles or a world box. Samples
 * stay between 0 and 1 and are scaled by the size's y only when HeightAt reads them, so a new size
 * needs no rewrite of the samples. Triangulate and SurfaceBounds both read through HeightAt. A
 * terrain's entity contributes its position alone, without rotation or scale.
 */
#include "platform/navigation/Terrain.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace platform {

// A resolution below 2 is raised to 2, which gives at least one cell and keeps the step divisions
// in Triangulate away from zero. m_Heights is sized from m_Resolution, so that member must stay
// declared first.
TerrainData::TerrainData(int32_t resolution, const glm::vec3& size)
    : m_Resolution(std::max(resolution, 2)),
      m_Size(size),
      m_Heights(static_cast<size_t>(m_Resolution) * static_cast<size_t>(m_Resolution), 0.0f) {}

bool TerrainData::SetHeights(std::vector<float> heights) {
    if (heights.size() != m_Heights.size()) {
        Log::Error("TerrainData: expected " + std::to_string(m_Heights.size()) + " heights, got " +
                   std::to_string(heights.size()));
        return false;
    }
    for (float& h : heights) {
        h = std::clamp(h, 0.0f, 1.0f);
    }
    m_Heights = std::move(heights);
    return true;
}

float TerrainData::HeightAt(int32_t x, int32_t z) const {
    // A default-constructed grid has no samples, and clamping to m_Resolution - 1 would give index
    // -1.
    if (m_Resolution == 0) {
        return 0.0f;
    }
    x = std::clamp(x, 0, m_Resolution - 1);
    z = std::clamp(z, 0, m_Resolution - 1);
    return m_Heights[static_cast<size_t>(z) * static_cast<size_t>(m_Resolution) + static_cast<size_t>(x)] *
           m_Size.y;
}

void TerrainData::Triangulate(std::vector<glm::vec3>& vertices, std::vector<int32_t>& indices) const {
    vertices.clear();
    indices.clear();
    if (m_Resolution < 2) {
        return;
    }
    const float stepX = m_Size.x / static_cast<float>(m_Resolution - 1);
    const float stepZ = m_Size.z / static_cast<float>(m_Resolution - 1);
    for (int32_t z = 0; z < m_Resolution; ++z) {
        for (int32_t x = 0; x < m_Resolution; ++x) {
            vertices.emplace_back(static_cast<float>(x) * stepX, HeightAt(x, z),
                                  static_cast<float>(z) * stepZ);
        }
    }
    for (int32_t z = 0; z + 1 < m_Resolution; ++z) {
        for (int32_t x = 0; x + 1 < m_Resolution; ++x) {
            const int32_t a = z * m_Resolution + x;
            const int32_t b = a + 1;
            const int32_t c = a + m_Resolution;
            const int32_t d = c + 1;
            // Both triangles wind so that their normals point to +y for a positive size. With
            // resolution 3, the cell at x = 1, z = 0 has a = 1, b = 2, c = 4, d = 5 and gives (1,
            // 4, 2) and (2, 4, 5).
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
}

namespace {

Bounds SurfaceBounds(const TerrainData& data, const glm::vec3& origin) {
    float low = data.Size().y;
    float high = 0.0f;
    for (int32_t z = 0; z < data.Resolution(); ++z) {
        for (int32_t x = 0; x < data.Resolution(); ++x) {
            low = std::min(low, data.HeightAt(x, z));
            high = std::max(high, data.HeightAt(x, z));
        }
    }
    // Without samples the loops leave low at size.y and high at 0; a positive size.y then ends
    // here as a flat box.
    if (low > high) {
        low = high = 0.0f;
    }
    return Bounds::FromMinMax(origin + glm::vec3(0.0f, low, 0.0f),
                              origin + glm::vec3(data.Size().x, high, data.Size().z));
}

}  // namespace

Bounds Terrain::WorldBounds() const {
    const glm::vec3 origin = entity() ? entity()->Position() : glm::vec3(0.0f);
    if (!m_Data) {
        return Bounds(origin, glm::vec3(0.0f));
    }
    return SurfaceBounds(*m_Data, origin);
}

}  // namespace platform
