#pragma once

#include <glm/glm.hpp>

namespace platform {

// An axis-aligned rectangle: corner (x, y) and size. Width and height may be negative (a rectangle
// drawn from its far corner); the Min/Max accessors and the allowInverse forms account for that.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(glm::vec2 position, glm::vec2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect FromMinMax(float minX, float minY, float maxX, float maxY) {
        return {minX, minY, maxX - minX, maxY - minY};
    }

    constexpr float MinX() const { return width < 0 ? x + width : x; }
    constexpr float MaxX() const { return width < 0 ? x : x + width; }
    constexpr float MinY() const { return height < 0 ? y + height : y; }
    constexpr float MaxY() const { return height < 0 ? y : y + height; }
    constexpr glm::vec2 Position() const { return {x, y}; }
    constexpr glm::vec2 Size() const { return {width, height}; }
    constexpr glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }

    // Inside the half-open box [x, x + width) x [y, y + height). With a negative size the point
    // is never inside unless allowInverse.
    bool Contains(glm::vec2 point, bool allowInverse = false) const;
    // Whether the interiors intersect (touching edges do not overlap).
    bool Overlaps(const Rect& other, bool allowInverse = false) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
