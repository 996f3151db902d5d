/*
 * Implements the point and overlap tests of Rect, optionally flipping negative sizes first.
 */
#include "platform/math/Rect.h"

namespace platform {
namespace {

// Keeps the covered area but makes both sizes non-negative: (10, 0, -10, 5) becomes (0, 0, 10, 5).
Rect Normalized(const Rect& r) {
    return Rect::FromMinMax(r.MinX(), r.MinY(), r.MaxX(), r.MaxY());
}

}  // namespace

bool Rect::Contains(glm::vec2 point, bool allowInverse) const {
    Rect r = allowInverse ? Normalized(*this) : *this;
    return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    Rect a = allowInverse ? Normalized(*this) : *this;
    Rect b = allowInverse ? Normalized(other) : other;
    return b.x + b.width > a.x && b.x < a.x + a.width && b.y + b.height > a.y && b.y < a.y + a.height;
}

}  // namespace platform
