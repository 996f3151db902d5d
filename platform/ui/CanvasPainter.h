#pragma once

#include <span>

#include <glm/glm.hpp>

#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Entity;
class Rasterizer;
class Texture;
}  // namespace platform

namespace platform::ui {

class Canvas;

// Draws the graphics of one canvas into a picture. Graphics give their shapes in their own entity's
// local x/y plane; the painter places them in the world (world-space canvases) or on the screen
// (screen-space canvases, whose rectangle is stretched over the whole view).
class CanvasPainter {
public:
    CanvasPainter(Rasterizer& rasterizer, const Canvas& root);

    // Triangles (three points each) with a texture coordinate per point (or none, without a
    // texture); the colour multiplies the texture.
    void Triangles(const Entity& entity, std::span<const glm::vec2> points, std::span<const glm::vec2> uv,
                   const Color& color, const Texture* texture = nullptr);
    // A rectangle showing the part `uvRect` (x, y, width, height) of the texture.
    void Quad(const Entity& entity, const UiRect& rect, const glm::vec4& uvRect, const Color& color,
              const Texture* texture = nullptr);
    // About how many pixels of the picture one unit of the entity's plane covers near a point (0 when
    // it is out of sight), to draw details such as glyphs at the resolution they are seen at.
    float PixelsPerUnit(const Entity& entity, glm::vec2 near) const;

private:
    bool OnScreen() const { return m_Screen; }
    // Where a local point lands on the screen of a screen-space canvas.
    glm::vec2 ScreenPixel(const Entity& entity, glm::vec2 point) const;

    Rasterizer& m_Rasterizer;
    const Canvas& m_Root;
    bool m_Screen;
    UiRect m_ScreenRect;  // the root canvas's rectangle, shown over the whole screen
};

}  // namespace platform::ui
