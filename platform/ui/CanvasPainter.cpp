/*
 * Turns flat shapes given in an entity's local plane into triangles for the rasterizer. Quad
 * builds two triangles and hands them to Triangles, which sends each one straight to the
 * rasterizer, as pixels or world points, or through DrawClippedTriangle while a clip is pushed.
 * Clipping works in world space, so DrawWorldTriangle projects only what is left. The clip stack
 * lasts between calls, so a push and its pop have to enclose the drawing they limit.
 */
#include "platform/ui/CanvasPainter.h"

#include <array>

#include "platform/core/Entity.h"
#include "platform/render/Rasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectClip.h"

namespace platform::ui {

CanvasPainter::CanvasPainter(Rasterizer& rasterizer, const Canvas& root)
    : m_Rasterizer(rasterizer),
      m_Root(root),
      m_Screen(root.GetRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay) {
    if (const auto* rect = root.entity()->GetComponent<RectTransform>()) {
        m_ScreenRect = rect->Rect();
    }
}

// Scales the canvas rectangle to the picture: with a centred 400 x 300 rectangle and 320 x 180
// pixels, local (100, 75) becomes (0.75, 0.75) and then (240, 135). The rectangle must have a
// size, since it divides here.
glm::vec2 CanvasPainter::ScreenPixel(const glm::vec3& world) const {
    glm::vec2 local(m_Root.entity()->InverseTransformPoint(world));
    glm::vec2 screen(static_cast<float>(m_Rasterizer.Width()), static_cast<float>(m_Rasterizer.Height()));
    return (local - m_ScreenRect.Min()) / m_ScreenRect.Size() * screen;
}

glm::vec2 CanvasPainter::ScreenPixel(const Entity& entity, glm::vec2 point) const {
    return ScreenPixel(entity.TransformPoint({point, 0}));
}

void CanvasPainter::PushClip(const RectClip& clip) {
    // Only the address is kept, so the clip must stay alive until its PopClip.
    m_Clips.push_back(&clip);
}

void CanvasPainter::PopClip() {
    if (!m_Clips.empty()) {
        m_Clips.pop_back();
    }
}

void CanvasPainter::DrawWorldTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c,
                                      const Color& color, const Texture* texture) {
    if (OnScreen()) {
        m_Rasterizer.DrawScreenTriangle({ScreenPixel(a.world), ScreenPixel(b.world), ScreenPixel(c.world)},
                                        {a.uv, b.uv, c.uv}, color, texture);
    } else {
        m_Rasterizer.DrawInterfaceTriangle({a.world, b.world, c.world}, {a.uv, b.uv, c.uv}, color, texture);
    }
}

// Cuts the triangle by each edge of each clip in turn (the distances to a rectangle's edges are
// linear in the world point, so a cut point's distances are the interpolated ones), then draws what
// is left as a fan.
void CanvasPainter::DrawClippedTriangle(const std::array<ClipVertex, 3>& corners, const Color& color,
                                        const Texture* texture) {
    struct Cut {
        ClipVertex vertex;
        glm::vec4 inside;
    };
    std::vector<ClipVertex> polygon(corners.begin(), corners.end());
    std::vector<Cut> from;
    std::vector<Cut> to;
    for (const RectClip* clip : m_Clips) {
        if (!clip->Clips()) {
            continue;
        }
        from.clear();
        for (const ClipVertex& v : polygon) {
            from.push_back({v, clip->EdgeDistances(v.world)});
        }
        for (int edge = 0; edge < 4 && !from.empty(); ++edge) {
            to.clear();
            for (size_t i = 0; i < from.size(); ++i) {
                const Cut& a = from[i];
                const Cut& b = from[(i + 1) % from.size()];
                float da = a.inside[edge];
                float db = b.inside[edge];
                // A corner exactly on the edge counts as inside.
                if (da >= 0) {
                    to.push_back(a);
                }
                // The edge is crossed between these two corners, so da and db differ and the
                // division is never by zero: da = 3 and db = -1 give t = 0.75, three quarters of
                // the way to b.
                if ((da >= 0) != (db >= 0)) {
                    float t = da / (da - db);
                    to.push_back(
                        {{glm::mix(a.vertex.world, b.vertex.world, t), glm::mix(a.vertex.uv, b.vertex.uv, t)},
                         glm::mix(a.inside, b.inside, t)});
                }
            }
            // What this edge left is the input of the next.
            std::swap(from, to);
        }
        polygon.clear();
        for (const Cut& cut : from) {
            polygon.push_back(cut.vertex);
        }
        if (polygon.size() < 3) {
            return;
        }
    }
    // Cutting a triangle by straight edges leaves a convex polygon, so a fan from corner 0 covers
    // it: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (size_t k = 1; k + 1 < polygon.size(); ++k) {
        DrawWorldTriangle(polygon[0], polygon[k], polygon[k + 1], color, texture);
    }
}

void CanvasPainter::Triangles(const Entity& entity, std::span<const glm::vec2> points,
                              std::span<const glm::vec2> uv, const Color& color, const Texture* texture) {
    // ScreenPixel divides by this size.
    if (OnScreen() && (m_ScreenRect.width <= 0 || m_ScreenRect.height <= 0)) {
        return;
    }
    // Without exactly one coordinate per point the texture is dropped and the triangles get the
    // plain colour.
    bool textured = texture && uv.size() == points.size();
    // One or two points left over at the end are ignored.
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
        std::array<glm::vec2, 3> coords{};
        if (textured) {
            coords = {uv[i], uv[i + 1], uv[i + 2]};
        }
        if (!m_Clips.empty()) {
            DrawClippedTriangle({ClipVertex{entity.TransformPoint({points[i], 0}), coords[0]},
                                 ClipVertex{entity.TransformPoint({points[i + 1], 0}), coords[1]},
                                 ClipVertex{entity.TransformPoint({points[i + 2], 0}), coords[2]}},
                                color, textured ? texture : nullptr);
        } else if (OnScreen()) {
            m_Rasterizer.DrawScreenTriangle(
                {ScreenPixel(entity, points[i]), ScreenPixel(entity, points[i + 1]),
                 ScreenPixel(entity, points[i + 2])},
                coords, color, textured ? texture : nullptr);
        } else {
            m_Rasterizer.DrawInterfaceTriangle(
                {entity.TransformPoint({points[i], 0}), entity.TransformPoint({points[i + 1], 0}),
                 entity.TransformPoint({points[i + 2], 0})},
                coords, color, textured ? texture : nullptr);
        }
    }
}

void CanvasPainter::Quad(const Entity& entity, const UiRect& rect, const glm::vec4& uvRect,
                         const Color& color, const Texture* texture) {
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    glm::vec2 min = rect.Min(), max = rect.Max();
    glm::vec2 uvMin(uvRect.x, uvRect.y), uvMax(uvRect.x + uvRect.z, uvRect.y + uvRect.w);
    // Two triangles that share the diagonal from min to max; the texture corners below follow the
    // same order.
    const std::array<glm::vec2, 6> points = {min, glm::vec2(min.x, max.y), max, min,
                                             max, glm::vec2(max.x, min.y)};
    const std::array<glm::vec2, 6> uv = {uvMin, glm::vec2(uvMin.x, uvMax.y), uvMax, uvMin,
                                         uvMax, glm::vec2(uvMax.x, uvMin.y)};
    Triangles(entity, points, uv, color, texture);
}

float CanvasPainter::PixelsPerUnit(const Entity& entity, glm::vec2 near) const {
    // The unit is measured along the entity's y axis only, so a different scale along x does not
    // show in the result.
    if (OnScreen()) {
        if (m_ScreenRect.width <= 0 || m_ScreenRect.height <= 0) {
            return 0;
        }
        return glm::length(ScreenPixel(entity, near + glm::vec2(0, 1)) - ScreenPixel(entity, near));
    }
    // Either end of the unit may have no pixel; the answer is then 0.
    auto from = m_Rasterizer.WorldToPixel(entity.TransformPoint({near, 0}));
    auto to = m_Rasterizer.WorldToPixel(entity.TransformPoint({near + glm::vec2(0, 1), 0}));
    return from && to ? glm::length(*to - *from) : 0.0f;
}

}  // namespace platform::ui
