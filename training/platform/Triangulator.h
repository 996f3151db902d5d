#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace tessel {

// Fills a simple polygon with triangles by ear clipping. The result lists three point indices per
// triangle. A polygon that is not simple (or is degenerate) stops early and gives the triangles found
// until then.
class Triangulator {
public:
    explicit Triangulator(std::vector<glm::vec2> points) : m_points(std::move(points)) {}

    std::vector<int32_t> Triangulate() const;

    // Signed area: positive for counter-clockwise points.
    float Area() const;
    bool Snip(int32_t u, int32_t v, int32_t w, int32_t n, const std::vector<int32_t>& V) const;
    static bool InsideTriangle(glm::vec2 A, glm::vec2 B, glm::vec2 C, glm::vec2 P);

private:
    std::vector<glm::vec2> m_points;
};

}  // namespace tessel
