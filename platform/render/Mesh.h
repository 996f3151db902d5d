#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

namespace platform {

// Triangle geometry: vertices with normals, texture coordinates and colours, and triangles as index
// triples.
// A triangle's front face is the side its vertices run clockwise on (left-handed frame).
class Mesh {
public:
    std::string name;

    const std::vector<glm::vec3>& Vertices() const { return m_Vertices; }
    void SetVertices(std::vector<glm::vec3> vertices);
    const std::vector<glm::vec3>& Normals() const { return m_Normals; }
    void SetNormals(std::vector<glm::vec3> normals);
    const std::vector<glm::vec2>& Uv() const { return m_Uv; }
    void SetUv(std::vector<glm::vec2> uv);
    // One colour per vertex, or none; pictures tint each triangle by its corners' colours.
    const std::vector<Color32>& Colors32() const { return m_Colors; }
    void SetColors32(std::vector<Color32> colors);
    const std::vector<int32_t>& Triangles() const { return m_Triangles; }
    // Indices outside the vertex list are rejected with a log line and leave the mesh unchanged.
    bool SetTriangles(std::vector<int32_t> triangles);
    int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
    int TriangleCount() const { return static_cast<int>(m_Triangles.size() / 3); }
    void Clear();

    const Bounds& GetBounds() const { return m_Bounds; }
    void RecalculateBounds();
    void RecalculateNormals();
    // Changes with every edit; colliders rebuild their shapes when it moves.
    uint64_t Version() const { return m_Version; }

    // Unit primitives centred on the origin.
    static std::shared_ptr<Mesh> CreateQuad();  // 1 x 1 in the xy plane, facing -z, u along +x
    static std::shared_ptr<Mesh> CreateCube();  // 1 x 1 x 1
    static std::shared_ptr<Mesh> CreateSphere(int segments = 16, int rings = 12);  // diameter 1

private:
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec3> m_Normals;
    std::vector<glm::vec2> m_Uv;
    std::vector<Color32> m_Colors;
    std::vector<int32_t> m_Triangles;
    Bounds m_Bounds;
    uint64_t m_Version = 0;
};

}  // namespace platform
