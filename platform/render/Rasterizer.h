#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/math/Color.h"

namespace platform {

class Camera;
class Mesh;
class Renderer;
class Texture;

// A small software rasteriser for pictures of a camera's view: flat-shaded triangles with a depth
// buffer, optional textures and alpha blending, clipped at the near plane. It draws every shown
// mesh renderer in the camera's culling mask below the overlay render queue, then the sprites and
// the lines, then what the world drawers add (world-space canvases, video surfaces), then the flat texts
// (text meshes), then the meshes in the overlay queue without a depth test (the view faders around the eye),
// then the camera's screen fade, then what the overlay drawers add (screen-space canvases). Nothing runs
// unless a picture is asked for.
class Rasterizer {
public:
    using Drawer = std::function<void(Rasterizer&)>;
    enum class Stage { World, Overlay };
    // Which sides of a triangle are drawn: the one facing the eye, the one facing away (a surface
    // seen from inside), or both.
    enum class Faces { Front, Back, Both };

    // Draws the camera's view into `target`.
    static void Render(const Camera& camera, Texture& target);
    // Drawers of the current device, run in their stage of every render, in the order added.
    static int AddDrawer(Drawer drawer, Stage stage = Stage::World);
    static void RemoveDrawer(int token);

    const Camera& GetCamera() const { return m_Camera; }
    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    // Whether the picture is the camera's screen (not a render texture of its own).
    bool DrawsToScreen() const;
    // The pixel a world point lands on (y up from the bottom row); none behind the near plane.
    std::optional<glm::vec2> WorldToPixel(const glm::vec3& world) const;
    // A world-space triangle; uv and texture may be left out. Shading follows the triangle's facing
    // unless `lit` is false.
    void DrawTriangle(const std::array<glm::vec3, 3>& corners, const Color& color,
                      const Texture* texture = nullptr, const std::array<glm::vec2, 3>& uv = {},
                      bool lit = true, bool twoSided = false);
    // A world-space rectangle (corners bottom-left, top-left, top-right, bottom-right), unlit and
    // seen from both sides: images, canvases, video frames.
    void DrawQuad(const std::array<glm::vec3, 4>& corners, const Color& color,
                  const Texture* texture = nullptr);
    // An interface triangle in world space: unlit, seen from both sides, hidden by nearer meshes,
    // and hiding nothing drawn after it, so later elements of a canvas draw over earlier ones in the
    // same plane.
    void DrawInterfaceTriangle(const std::array<glm::vec3, 3>& corners, const std::array<glm::vec2, 3>& uv,
                               const Color& color, const Texture* texture);
    // A triangle in screen pixels (y up from the bottom row), over everything drawn so far.
    void DrawScreenTriangle(const std::array<glm::vec2, 3>& pixels, const std::array<glm::vec2, 3>& uv,
                            const Color& color, const Texture* texture);

private:
    struct ViewVertex {
        glm::vec3 position;  // camera space
        glm::vec2 uv;
    };
    struct PixelVertex {
        glm::vec2 pixel;
        float inverseDepth;  // 1 / view z
        glm::vec2 uv;
    };
    enum class DepthMode { TestAndWrite, TestOnly, Ignore };
    struct MeshItem {
        const Renderer* renderer;
        const Mesh* mesh;
        int32_t queue;
    };

    Rasterizer(const Camera& camera, Texture& target);
    void Clear();
    void CollectMeshes();
    void DrawMeshes(const std::vector<MeshItem>& items, DepthMode depth);
    void DrawFaces(const std::array<glm::vec3, 3>& corners, const Color& color, const Texture* texture,
                   const std::array<glm::vec2, 3>& uv, bool lit, Faces faces, DepthMode depth);
    void DrawSprites();
    void DrawTextMeshes();
    void DrawLines();
    void DrawBand(const glm::vec3& from, const glm::vec3& to, float fromWidth, float toWidth,
                  const Color& color);
    float PixelsAcross(float worldWidth, float viewDepth) const;
    static Color MainColorOf(const Renderer& renderer);
    void DrawClipped(const std::vector<ViewVertex>& polygon, const Color& color, const Texture* texture,
                     DepthMode depth);
    PixelVertex Project(const ViewVertex& vertex) const;
    void FillTriangle(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, const Color& color,
                      const Texture* texture, DepthMode depth);
    glm::vec2 ToPixel(const glm::vec3& view) const;
    float Shade(const glm::vec3& worldNormal) const;
    void ApplyFade();
    void RunDrawers(Stage stage);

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
    std::vector<MeshItem> m_WorldMeshes;
    std::vector<MeshItem> m_OverlayMeshes;
};

}  // namespace platform
