#pragma once

#include <array>
#include <span>
#include <vector>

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
class RectClip;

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

    // From PushClip to its PopClip, only the parts of triangles inside the clip's rectangle (and
    // inside every clip pushed before it) are drawn.
    void PushClip(const RectClip& clip);
    void PopClip();

private:
    struct ClipVertex {
        glm::vec3 world;
        glm::vec2 uv;
    };

    bool OnScreen() const { return m_Screen; }
    // Where a world point lands on the screen of a screen-space canvas.
    glm::vec2 ScreenPixel(const glm::vec3& world) const;
    glm::vec2 ScreenPixel(const Entity& entity, glm::vec2 point) const;
    // One triangle given in world space, drawn as the canvas's kind asks.
    void DrawWorldTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const Color& color,
                           const Texture* texture);
    // One triangle cut to the clips and drawn as the polygon that is left.
    void DrawClippedTriangle(const std::array<ClipVertex, 3>& corners, const Color& color,
                             const Texture* texture);

    Rasterizer& m_Rasterizer;
    const Canvas& m_Root;
    bool m_Screen;
    UiRect m_ScreenRect;  // the root canvas's rectangle, shown over the whole screen
    std::vector<const RectClip*> m_Clips;
};

}  // namespace platform::ui
