/*
 * Builds flat shapes as triangle lists in local coordinates and paints them from that cache.
 * RebuildMesh asks the concrete shape for its contour and fill triangles, makes the outline as a
 * band between two contours, and marks the vertices dirty. Paint then works from the stored
 * vertices, so it shows nothing until a rebuild has run. Rectangles and ellipses differ only in
 * how they produce contours and, for ellipses, in partial or ring fills.
 */
#include "platform/ui/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasPainter.h"

namespace platform::ui {
namespace {

// Makes one triangle per contour edge, with the modulo joining the last point to the first. Four
// points give 12 vertices. The centre must see every edge directly, which holds for convex
// outlines.
std::vector<glm::vec2> Fan(const std::vector<glm::vec2>& contour, glm::vec2 center) {
    std::vector<glm::vec2> triangles;
    for (size_t i = 0; i < contour.size(); ++i) {
        triangles.push_back(center);
        triangles.push_back(contour[i]);
        triangles.push_back(contour[(i + 1) % contour.size()]);
    }
    return triangles;
}

// Triangles of the band between two contours of equal size; open bands do not close the loop.
std::vector<glm::vec2> Band(const std::vector<glm::vec2>& outer, const std::vector<glm::vec2>& inner,
                            bool closed) {
    std::vector<glm::vec2> triangles;
    size_t n = std::min(outer.size(), inner.size());
    // An open band of n points has n - 1 segments. The check for zero keeps the unsigned
    // subtraction from wrapping round.
    size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < segments; ++i) {
        size_t j = (i + 1) % n;
        // Each segment is a four-sided piece, split into two triangles along the line from
        // outer[i] to inner[j].
        triangles.insert(triangles.end(), {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]});
    }
    return triangles;
}

}  // namespace

std::vector<glm::vec2> Shape::FillTriangles(const UiRect& rect) const {
    return Fan(Contour(rect, 0), rect.Center());
}

void Shape::RebuildMesh() {
    const RectTransform* transform = GetRectTransform();
    UiRect rect = transform ? transform->Rect() : UiRect{};
    m_FillVertices = m_DrawFill ? FillTriangles(rect) : std::vector<glm::vec2>{};
    // The outline grows inward: its outer edge is the shape's own contour and its inner edge lies
    // m_OutlineWidth further in.
    m_OutlineVertices = m_DrawOutline ? Band(Contour(rect, 0), Contour(rect, m_OutlineWidth), true)
                                      : std::vector<glm::vec2>{};
    // Paint uses this copy, so a new fill colour shows only after the next rebuild.
    m_BuiltFill = m_FillColor;
    m_BuiltOutline = m_DrawOutline;
    SetVerticesDirty();
}

std::vector<glm::vec2> Shape::FillTextureCoordinates(const UiRect& rect, glm::vec2 scale,
                                                     glm::vec2 offset) const {
    std::vector<glm::vec2> uv;
    uv.reserve(m_FillVertices.size());
    // The tiny minimum keeps a rectangle without width or height from dividing by zero.
    glm::vec2 size = glm::max(rect.Size(), glm::vec2(1e-6f));
    for (glm::vec2 point : m_FillVertices) {
        // The rectangle's min corner maps to the offset and its max corner to scale + offset. A
        // point a quarter of the way along, with scale 2 and offset 0.5, lands at 1.0.
        uv.push_back((point - rect.Min()) / size * scale + offset);
    }
    return uv;
}

void Shape::Paint(CanvasPainter& painter) const {
    Color tint = DrawnColor();
    if (tint.a <= 0) {
        return;
    }
    const platform::Texture* texture = nullptr;
    std::vector<glm::vec2> uv;
    const RectTransform* rect = GetRectTransform();
    if (const auto& material = MaterialForRendering(); material && rect) {
        auto mainTexture = material->MainTexture();
        if (mainTexture && !mainTexture->IsDestroyed()) {
            texture = mainTexture.get();
            uv = FillTextureCoordinates(rect->Rect(), material->GetTextureScale(),
                                        material->GetTextureOffset());
        }
    }
    // Without a usable texture both the pointer and the coordinates stay empty, leaving a plain
    // coloured fill.
    painter.Triangles(*entity(), m_FillVertices, uv, m_BuiltFill * tint, texture);
    painter.Triangles(*entity(), m_OutlineVertices, {}, m_OutlineColor * tint);
}

std::vector<glm::vec2> RectangleShape::Contour(const UiRect& rect, float inset) const {
    glm::vec2 min = rect.Min() + glm::vec2(inset);
    glm::vec2 max = rect.Max() - glm::vec2(inset);
    // Taking the inset off the radius keeps inner and outer corners concentric: radius 12 inset by
    // 2 becomes 10. The cap at half the shorter side stops neighbouring arcs from overlapping.
    float radius = std::clamp(cornerRadius - inset, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
    if (radius <= 0) {
        return {min, {min.x, max.y}, max, {max.x, min.y}};
    }
    std::vector<glm::vec2> contour;
    const glm::vec2 centers[] = {{min.x + radius, min.y + radius},
                                 {min.x + radius, max.y - radius},
                                 {max.x - radius, max.y - radius},
                                 {max.x - radius, min.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run from bottom left clockwise, with y up. The first arc goes from 270 to 180
        // degrees, the next from 180 to 90, so each ends facing the side that leads to the
        // following corner.
        float start = std::numbers::pi_v<float> * (1.5f - 0.5f * static_cast<float>(corner));
        // Both ends of the arc are included, so 6 segments give 7 points per corner and 28 in all.
        // The count is also a divisor and must be at least 1.
        for (int s = 0; s <= cornerSegments; ++s) {
            float a = start - std::numbers::pi_v<float> / 2 * static_cast<float>(s) /
                                  static_cast<float>(cornerSegments);
            contour.push_back(centers[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return contour;
}

std::vector<glm::vec2> EllipseShape::Contour(const UiRect& rect, float inset) const {
    std::vector<glm::vec2> contour;
    // An inset larger than the radius collapses to the centre instead of turning the contour
    // inside out.
    glm::vec2 radius = glm::max(rect.Size() / 2.0f - glm::vec2(inset), glm::vec2(0));
    int n = std::max(segments, 3);
    for (int i = 0; i < n; ++i) {
        // Starts at the top and goes clockwise: four segments give top, right, bottom and left.
        float a = std::numbers::pi_v<float> / 2 -
                  2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        contour.push_back(rect.Center() + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return contour;
}

std::vector<glm::vec2> EllipseShape::FillTriangles(const UiRect& rect) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (!ring && amount >= 1) {
        return Shape::FillTriangles(rect);
    }
    int n = std::max(segments, 3);
    // Rounded up so that a partly covered last segment still gets its own point. With 48 segments
    // and an amount of 0.26, 12.48 becomes 13; the arc's last point is then held at 0.26 rather
    // than 13/48, so it ends exactly at the amount.
    int covered = static_cast<int>(std::ceil(static_cast<float>(n) * amount));
    auto arc = [&](float inset) {
        std::vector<glm::vec2> points;
        glm::vec2 radius = glm::max(rect.Size() / 2.0f - glm::vec2(inset), glm::vec2(0));
        for (int i = 0; i <= covered; ++i) {
            float t = std::min(static_cast<float>(i) / static_cast<float>(n), amount);
            float a = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * t;
            points.push_back(rect.Center() + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
        return points;
    };
    if (covered == 0) {
        return {};
    }
    if (!ring) {
        std::vector<glm::vec2> points = arc(0);
        std::vector<glm::vec2> triangles;
        // Stops before the last point rather than wrapping as Fan does, leaving the wedge open
        // between its end and its start.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            triangles.insert(triangles.end(), {rect.Center(), points[i], points[i + 1]});
        }
        return triangles;
    }
    // An open band suits full rings too: at amount 1 the last point falls back on the first.
    return Band(arc(0), arc(ringWidth), false);
}

}  // namespace platform::ui
