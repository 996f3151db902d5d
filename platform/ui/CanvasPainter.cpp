#include "platform/ui/CanvasPainter.h"

#include <array>

#include "platform/core/Entity.h"
#include "platform/render/Rasterizer.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

CanvasPainter::CanvasPainter(Rasterizer& rasterizer, const Canvas& root)
    : m_Rasterizer(rasterizer),
      m_Root(root),
      m_Screen(root.GetRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay) {
    if (const auto* rect = root.entity()->GetComponent<RectTransform>()) {
        m_ScreenRect = rect->Rect();
    }
}

glm::vec2 CanvasPainter::ScreenPixel(const Entity& entity, glm::vec2 point) const {
    glm::vec3 world = entity.TransformPoint({point, 0});
    glm::vec2 local(m_Root.entity()->InverseTransformPoint(world));
    glm::vec2 screen(static_cast<float>(m_Rasterizer.Width()), static_cast<float>(m_Rasterizer.Height()));
    return (local - m_ScreenRect.Min()) / m_ScreenRect.Size() * screen;
}

void CanvasPainter::Triangles(const Entity& entity, std::span<const glm::vec2> points,
                              std::span<const glm::vec2> uv, const Color& color, const Texture* texture) {
    if (OnScreen() && (m_ScreenRect.width <= 0 || m_ScreenRect.height <= 0)) {
        return;
    }
    bool textured = texture && uv.size() == points.size();
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
        std::array<glm::vec2, 3> coords{};
        if (textured) {
            coords = {uv[i], uv[i + 1], uv[i + 2]};
        }
        if (OnScreen()) {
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
    const std::array<glm::vec2, 6> points = {min, glm::vec2(min.x, max.y), max, min,
                                             max, glm::vec2(max.x, min.y)};
    const std::array<glm::vec2, 6> uv = {uvMin, glm::vec2(uvMin.x, uvMax.y), uvMax, uvMin,
                                         uvMax, glm::vec2(uvMax.x, uvMin.y)};
    Triangles(entity, points, uv, color, texture);
}

float CanvasPainter::PixelsPerUnit(const Entity& entity, glm::vec2 near) const {
    if (OnScreen()) {
        if (m_ScreenRect.width <= 0 || m_ScreenRect.height <= 0) {
            return 0;
        }
        return glm::length(ScreenPixel(entity, near + glm::vec2(0, 1)) - ScreenPixel(entity, near));
    }
    auto from = m_Rasterizer.WorldToPixel(entity.TransformPoint({near, 0}));
    auto to = m_Rasterizer.WorldToPixel(entity.TransformPoint({near + glm::vec2(0, 1), 0}));
    return from && to ? glm::length(*to - *from) : 0.0f;
}

}  // namespace platform::ui
