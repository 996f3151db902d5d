#pragma once

#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/math/Color.h"

namespace platform {

class Camera;
class Texture;

// A small software rasteriser for pictures of a camera's view: flat-shaded triangles with a depth
// buffer, optional textures and alpha blending, clipped at the near plane. It draws every shown
// mesh renderer in the camera's culling mask, then what registered drawers add (canvases, video
// surfaces), then the camera's screen fade.
class Rasterizer {
public:
    using Drawer = std::function<void(Rasterizer&)>;

    // Draws the camera's view into `target`.
    static void Render(const Camera& camera, Texture& target);
    // Drawers of the current device, run after the meshes on every render.
    static int AddDrawer(Drawer drawer);
    static void RemoveDrawer(int token);

    const Camera& GetCamera() const { return m_Camera; }
    // A world-space triangle; uv and texture may be left out. Shading follows the triangle's facing
    // unless `lit` is false.
    void DrawTriangle(const std::array<glm::vec3, 3>& corners, const Color& color,
                      const Texture* texture = nullptr, const std::array<glm::vec2, 3>& uv = {},
                      bool lit = true, bool twoSided = false);
    // A world-space rectangle (corners bottom-left, top-left, top-right, bottom-right), unlit and
    // seen from both sides: images, canvases, video frames.
    void DrawQuad(const std::array<glm::vec3, 4>& corners, const Color& color,
                  const Texture* texture = nullptr);

private:
    struct ViewVertex {
        glm::vec3 position;  // camera space
        glm::vec2 uv;
    };

    Rasterizer(const Camera& camera, Texture& target);
    void Clear();
    void DrawMeshes();
    void DrawClipped(const std::vector<ViewVertex>& polygon, const Color& color, const Texture* texture);
    void FillTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, const Color& color,
                      const Texture* texture);
    glm::vec2 ToPixel(const glm::vec3& view) const;
    float Shade(const glm::vec3& worldNormal) const;
    void ApplyFade();

    const Camera& m_Camera;
    Texture& m_Target;
    int32_t m_Width;
    int32_t m_Height;
    float m_TanHalf;
    float m_Aspect;
    glm::mat4 m_WorldToView;
    glm::vec3 m_LightDirection;
    float m_LightStrength;
    std::vector<float> m_Depth;  // view z per pixel
    std::vector<Color> m_Colors;
};

}  // namespace platform
