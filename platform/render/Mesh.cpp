/*
 * Stores mesh data, derives its bounds and normals, and builds the quad, cube and sphere. Vertices
 * have to be set before triangles, since SetTriangles checks indices against the current vertex
 * count. Every successful change raises m_Version, directly or through the method it ends in. The
 * shape builders fill plain vectors first and hand them to Assemble, which calls the setters in
 * the needed order.
 */
#include "platform/render/Mesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/log/Log.h"

namespace platform {

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    m_Vertices = std::move(vertices);
    // Also raises the version, so no separate increment is needed here.
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    m_Normals = std::move(normals);
    ++m_Version;
}

void Mesh::SetUv(std::vector<glm::vec2> uv) {
    m_Uv = std::move(uv);
    ++m_Version;
}

void Mesh::SetColors32(std::vector<Color32> colors) {
    m_Colors = std::move(colors);
    ++m_Version;
}

// Everything is checked before anything is stored, so a refused list leaves the old triangles and
// the version as they were. With 4 vertices, indices 0 to 3 pass and 4 is refused.
bool Mesh::SetTriangles(std::vector<int32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh '" + name + "': triangle index count is not a multiple of 3");
        return false;
    }
    for (int32_t index : triangles) {
        if (index < 0 || index >= VertexCount()) {
            Log::Error("Mesh '" + name + "': triangle index " + std::to_string(index) + " is out of range");
            return false;
        }
    }
    m_Triangles = std::move(triangles);
    ++m_Version;
    return true;
}

void Mesh::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Uv.clear();
    m_Colors.clear();
    m_Triangles.clear();
    m_Bounds = Bounds();
    // The version goes on counting instead of returning to its start, so an emptied mesh is not
    // mistaken for an earlier state. The name is kept.
    ++m_Version;
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
    } else {
        // Starting from a real vertex keeps the origin out: x values from 5 to 7 give 5 to 7, not
        // 0 to 7.
        glm::vec3 low = m_Vertices.front();
        glm::vec3 high = low;
        for (const auto& v : m_Vertices) {
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        m_Bounds = Bounds::FromMinMax(low, high);
    }
    ++m_Version;
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(m_Vertices.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
        const glm::vec3& a = m_Vertices[m_Triangles[i]];
        // Left unnormalised on purpose of the sum below: its length is twice the triangle's area,
        // so larger triangles weigh more in the normal of a shared vertex.
        glm::vec3 face = glm::cross(m_Vertices[m_Triangles[i + 1]] - a, m_Vertices[m_Triangles[i + 2]] - a);
        for (int k = 0; k < 3; ++k) {
            normals[m_Triangles[i + k]] += face;
        }
    }
    for (auto& n : normals) {
        float length = glm::length(n);
        // A vertex used by no triangle, or whose faces cancel out, has a zero sum; it gets
        // straight up instead of a division by zero.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    SetNormals(std::move(normals));
}

namespace {

// Appends one square face of side 1 at distance 0.5 along `normal`; `u` and `v` span it with
// cross(u, v) == -normal so that the face's front is outward.
void AddFace(std::vector<glm::vec3>& vertices, std::vector<glm::vec3>& normals, std::vector<glm::vec2>& uv,
             std::vector<int32_t>& triangles, glm::vec3 normal, glm::vec3 u, glm::vec3 v, float offset) {
    // Taken before the corners are added, so the indices point at this face's own four. For a
    // cube's second face it is 4, giving 4, 5, 6 and 4, 6, 7.
    auto base = static_cast<int32_t>(vertices.size());
    glm::vec3 centre = normal * offset;
    vertices.push_back(centre - 0.5f * u - 0.5f * v);
    vertices.push_back(centre - 0.5f * u + 0.5f * v);
    vertices.push_back(centre + 0.5f * u + 0.5f * v);
    vertices.push_back(centre + 0.5f * u - 0.5f * v);
    // In the same order as the corners above: u runs along the first texture axis, v along the
    // second.
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    normals.insert(normals.end(), 4, normal);
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> Assemble(std::string name, std::vector<glm::vec3> vertices,
                               std::vector<glm::vec3> normals, std::vector<glm::vec2> uv,
                               std::vector<int32_t> triangles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreateQuad() {
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<int32_t> triangles;
    // Offset 0 puts the square in the plane z = 0, facing -z.
    AddFace(vertices, normals, uv, triangles, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 0.0f);
    return Assemble("Quad", vertices, normals, uv, triangles);
}

std::shared_ptr<Mesh> Mesh::CreateCube() {
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<int32_t> triangles;
    // Faces do not share corners, because each needs its own normals and uv: 6 faces of 4 give 24
    // vertices and 36 indices.
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    AddFace(vertices, normals, uv, triangles, -z, x, y, 0.5f);
    AddFace(vertices, normals, uv, triangles, z, -x, y, 0.5f);
    AddFace(vertices, normals, uv, triangles, x, z, y, 0.5f);
    AddFace(vertices, normals, uv, triangles, -x, -z, y, 0.5f);
    AddFace(vertices, normals, uv, triangles, y, x, z, 0.5f);
    AddFace(vertices, normals, uv, triangles, -y, x, -z, 0.5f);
    return Assemble("Cube", vertices, normals, uv, triangles);
}

std::shared_ptr<Mesh> Mesh::CreateSphere(int segments, int rings) {
    // Fewer than 3 segments or 2 rings would enclose no volume.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<int32_t> triangles;
    for (int r = 0; r <= rings; ++r) {
        float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        // Runs to segments inclusive: the last column repeats the first one's positions but has u
        // = 1, so a texture closes at the seam instead of running backwards across it.
        for (int s = 0; s <= segments; ++s) {
            float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            // Row 0 is the bottom pole, as -cos(0) is -1, which matches v = 0 there.
            glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
            vertices.push_back(n * 0.5f);
            normals.push_back(n);
            uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                            static_cast<float>(r) / static_cast<float>(rings));
        }
    }
    // Each row has segments + 1 vertices: with 8 segments, row 2, column 3 is vertex 21.
    auto at = [segments](int r, int s) { return r * (segments + 1) + s; };
    auto addOutward = [&](int32_t a, int32_t b, int32_t c) {
        glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The sphere is centred on the origin, so the sum of the corners points outward. A face
        // pointing against it has two corners swapped, which gives the same winding as AddFace.
        if (glm::dot(face, vertices[a] + vertices[b] + vertices[c]) < 0.0f) {
            std::swap(b, c);
        }
        triangles.insert(triangles.end(), {a, b, c});
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // All vertices of a pole row coincide, so a triangle with two corners there would have
            // no area. The first triangle is skipped in the bottom band and the second in the top
            // one; 8 segments and 4 rings give 48 triangles.
            if (r > 0) {
                addOutward(at(r, s), at(r + 1, s), at(r, s + 1));
            }
            if (r < rings - 1) {
                addOutward(at(r, s + 1), at(r + 1, s), at(r + 1, s + 1));
            }
        }
    }
    return Assemble("Sphere", vertices, normals, uv, triangles);
}

}  // namespace platform
