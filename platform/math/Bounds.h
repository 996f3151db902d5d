/*
 * Stores an axis-aligned box as centre and half size and derives its corners on demand.
 * Containment, intersection and growth all work on those derived corners. Growth rebuilds the box
 * through FromMinMax, so centre and extents change together.
 */
#pragma once

#include <glm/glm.hpp>

namespace platform {

// An axis-aligned box given by its centre and half size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    // Takes the full size, not the half size: centre 0 and size 2 span -1 to 1.
    Bounds(const glm::vec3& centre, const glm::vec3& size) : center(centre), extents(size * 0.5f) {}
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    glm::vec3 Size() const { return extents * 2.0f; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    bool Contains(const glm::vec3& point) const {
        // Points on the faces count as inside, and boxes that merely touch count as intersecting
        // below.
        return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
               glm::all(glm::greaterThanEqual(Max(), other.Min()));
    }
    // A default box is the single point at the origin, so growing one keeps the origin inside. To
    // bound a set of points, start from the first point.
    void Encapsulate(const glm::vec3& point) {
        *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    // A point already inside comes back unchanged.
    glm::vec3 ClosestPoint(const glm::vec3& point) const { return glm::clamp(point, Min(), Max()); }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace platform
