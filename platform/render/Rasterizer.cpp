/*
 * Draws a camera's view on the CPU, one short-lived Rasterizer per picture. Render clears a colour
 * and a depth buffer, draws the scene into them in a fixed order of passes, and copies the colours
 * to the target at the end. World triangles are moved to camera space, cut at the near plane,
 * projected to pixels and filled; line bands do their own cutting, and screen triangles go
 * straight to the fill. The order of passes matters because each pixel is blended over what is
 * already there, and the depth mode of each pass decides what can hide what.
 */
#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenFade.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {

struct DrawerList {
    struct Entry {
        Rasterizer::Stage stage;
        Rasterizer::Drawer drawer;
    };
    // Counts up and is not reset on removal, so a token is not handed out twice and the map's key
    // order is the order of adding.
    int next = 1;
    std::map<int, Entry> drawers;
};
PerDevice<DrawerList> Drawers;

// Mixes by the upper colour's alpha and returns an opaque result: white at alpha 0.25 over black
// gives a grey of 0.25. The lower colour's alpha is not used.
Color Blend(const Color& over, const Color& under) {
    float a = std::clamp(over.a, 0.0f, 1.0f);
    return Color(over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a),
                 over.b * a + under.b * (1 - a), 1.0f);
}

// A pixel column or row from a coordinate, kept inside the picture (coordinates of points far off
// screen can exceed what an integer holds).
int32_t PixelIndex(float coordinate, int32_t size, bool roundUp) {
    // The last valid index is size - 1, so in a picture 640 wide the coordinate 700.3 becomes 639.
    // The size must be at least 1 for the clamp range to be valid, which Render checks before
    // anything is drawn.
    float inside = std::clamp(coordinate, 0.0f, static_cast<float>(size - 1));
    return static_cast<int32_t>(roundUp ? std::ceil(inside) : std::floor(inside));
}

}  // namespace

int Rasterizer::AddDrawer(Drawer drawer, Stage stage) {
    DrawerList& list = Drawers.Get();
    int token = list.next++;
    list.drawers[token] = {stage, std::move(drawer)};
    return token;
}

void Rasterizer::RemoveDrawer(int token) {
    // Erasing a token that is not in the map does nothing, so removing a drawer twice is harmless.
    Drawers->drawers.erase(token);
}

Rasterizer::Rasterizer(const Camera& camera, Texture& target)
    : m_Camera(camera),
      m_Target(target),
      m_Width(target.Width()),
      m_Height(target.Height()),
      m_TanHalf(std::tan(glm::radians(camera.fieldOfView) * 0.5f)),
      m_Aspect(m_Height > 0 ? static_cast<float>(m_Width) / static_cast<float>(m_Height) : 1.0f),
      m_WorldToView(camera.WorldToCameraMatrix()) {
    // Shade with the first shown directional light, else with a light over the viewer's shoulder.
    m_LightDirection = glm::normalize(camera.entity()->Rotation() * glm::vec3(0.3f, -0.5f, 1.0f));
    // Full strength belongs to the fallback light and stays when the loop below finds no
    // directional light.
    m_LightStrength = 1.0f;
    for (Light* light : FindAll<Light>(false)) {
        if (light->IsShown() && light->type == LightType::Directional) {
            // This is the direction the light travels, away from its source; Shade negates it to
            // compare it with a surface normal.
            m_LightDirection = light->entity()->Forward();
            // Capping the strength at 1 keeps the factor from Shade at or below 1, so light can
            // dim a surface's colour but not brighten it.
            m_LightStrength = std::clamp(light->intensity, 0.0f, 1.0f);
            break;
        }
    }
}

void Rasterizer::Render(const Camera& camera, Texture& target) {
    // The constructor reads the camera entity's rotation, and the pixel clamping needs a width and
    // height of at least 1, so these cases must leave before a Rasterizer is built.
    if (target.Width() == 0 || target.Height() == 0 || !camera.entity()) {
        return;
    }
    Rasterizer rasterizer(camera, target);
    rasterizer.Clear();
    rasterizer.CollectMeshes();
    rasterizer.DrawMeshes(rasterizer.m_WorldMeshes, DepthMode::TestAndWrite);
    rasterizer.DrawSprites();
    rasterizer.DrawLines();
    rasterizer.RunDrawers(Stage::World);
    rasterizer.DrawTextMeshes();
    // The eye sits inside the faders: they cover whatever the world put in front of them.
    rasterizer.DrawMeshes(rasterizer.m_OverlayMeshes, DepthMode::Ignore);
    rasterizer.ApplyFade();
    rasterizer.RunDrawers(Stage::Overlay);
    // The target is written only here, after every pass. Until then it holds its earlier contents,
    // which Clear may need to read and which a surface textured with the target itself would show.
    for (int32_t y = 0; y < rasterizer.m_Height; ++y) {
        for (int32_t x = 0; x < rasterizer.m_Width; ++x) {
            target.SetPixel(x, y, rasterizer.m_Colors[static_cast<size_t>(y) * rasterizer.m_Width + x]);
        }
    }
}

void Rasterizer::RunDrawers(Stage stage) {
    // Since the loop walks a copy, a drawer removed by an earlier one still runs in this pass, and
    // one added meanwhile waits for the next RunDrawers call.
    auto drawers = Drawers->drawers;  // drawers may remove themselves
    for (auto& [token, entry] : drawers) {
        if (entry.stage == stage) {
            entry.drawer(*this);
        }
    }
}

bool Rasterizer::DrawsToScreen() const {
    // Compares addresses: a camera without a target texture gives null here, which cannot equal
    // the target, so the picture counts as its screen.
    return m_Camera.TargetTexture().get() != &m_Target;
}

std::optional<glm::vec2> Rasterizer::WorldToPixel(const glm::vec3& world) const {
    glm::vec3 view(m_WorldToView * glm::vec4(world, 1.0f));
    // The floor of 1e-4 keeps the perspective division in ToPixel away from zero even if the
    // camera's near plane is set to 0. Only the near side is tested: the pixel returned may lie
    // outside the picture, and the point may be beyond the far plane.
    if (view.z < std::max(m_Camera.nearClipPlane, 1e-4f)) {
        return std::nullopt;
    }
    return ToPixel(view);
}

void Rasterizer::Clear() {
    // Widening to size_t before multiplying keeps the product from overflowing 32 bits; the pixel
    // index calculations do the same.
    size_t count = static_cast<size_t>(m_Width) * m_Height;
    // With infinity everywhere, the first surface at a finite depth passes the test. Depth is
    // reset for every clear flag, even those that keep the colours.
    m_Depth.assign(count, std::numeric_limits<float>::infinity());
    Color background = m_Camera.backgroundColor;
    // A skybox is reduced to one flat background colour, its tint if it has that property, else
    // its main colour. Without a skybox the camera's background colour stays.
    if (m_Camera.clearFlags == CameraClearFlags::Skybox && RenderSettings::Current().skybox) {
        const auto& sky = RenderSettings::Current().skybox;
        background = sky->HasProperty("_Tint") ? sky->GetColor("_Tint") : sky->MainColor();
    }
    m_Colors.resize(count);
    // These flags keep the picture already in the target, so one camera can draw on top of
    // another's result.
    if (m_Camera.clearFlags == CameraClearFlags::Depth || m_Camera.clearFlags == CameraClearFlags::Nothing) {
        for (int32_t y = 0; y < m_Height; ++y) {
            for (int32_t x = 0; x < m_Width; ++x) {
                m_Colors[static_cast<size_t>(y) * m_Width + x] = m_Target.GetPixel(x, y);
            }
        }
    } else {
        std::fill(m_Colors.begin(), m_Colors.end(), Color(background.r, background.g, background.b, 1.0f));
    }
}

namespace {

// Which faces of a mesh are drawn, from its material's "_Cull" (0 none culled, 1 front faces
// culled: seen from inside, anything else: back faces culled).
Rasterizer::Faces FacesOf(const Material* material) {
    // Without a material or the property, back faces are culled, the same as for an unrecognised
    // value.
    if (!material || !material->HasProperty("_Cull")) {
        return Rasterizer::Faces::Front;
    }
    float cull = material->GetFloat("_Cull");
    return cull == 0.0f ? Rasterizer::Faces::Both
                        : (cull == 1.0f ? Rasterizer::Faces::Back : Rasterizer::Faces::Front);
}

// Panorama shaders show one eye's half of a stereo-packed picture: the top half of a top-bottom
// frame, the left half of a left-right one, as the global stereo keywords say.
void EyeHalf(const Material* material, glm::vec2& scale, glm::vec2& offset) {
    // Shaders without "Stereo" in their name keep the whole picture, whatever the global keywords
    // say.
    if (!material || material->ShaderName().find("Stereo") == std::string::npos) {
        return;
    }
    // From scale 1 and offset 0 this gives scale 0.5 and offset 0.5, so v from 0 to 1 reads 0.5 to
    // 1, the top half. It is tested first and so wins if both keywords are on.
    if (Shader::IsKeywordEnabled(Shader::kStereoTopBottomKeyword)) {
        scale.y *= 0.5f;
        offset.y = offset.y * 0.5f + 0.5f;
    } else if (Shader::IsKeywordEnabled(Shader::kStereoLeftRightKeyword)) {
        // Here u from 0 to 1 reads 0 to 0.5. An offset the material already had is halved too, so
        // it keeps its place relative to the smaller picture.
        scale.x *= 0.5f;
        offset.x *= 0.5f;
    }
}

}  // namespace

// Meshes in the overlay queue (the view faders) are kept apart: they are drawn over the whole
// world, after every world drawer.
void Rasterizer::CollectMeshes() {
    m_WorldMeshes.clear();
    m_OverlayMeshes.clear();
    std::vector<MeshItem> items;
    auto consider = [&](const Renderer* renderer, const Mesh* mesh) {
        // The culling mask has one bit per layer: an entity on layer 3 is drawn only if bit 3,
        // value 8, is set.
        if (!mesh || !renderer->IsShown() || !(m_Camera.cullingMask & (1 << renderer->entity()->Layer()))) {
            return;
        }
        auto material = renderer->SharedMaterial();
        // Items hold plain pointers, and those of the overlay queue are used only after the world
        // drawers have run, so their renderers and meshes must stay alive until then.
        items.push_back({renderer, mesh, material ? material->RenderQueue() : Material::kGeometryQueue});
    };
    for (MeshRenderer* renderer : FindAll<MeshRenderer>(false)) {
        auto* filter = renderer->GetComponent<MeshFilter>();
        consider(renderer, filter ? filter->SharedMesh().get() : nullptr);
    }
    for (SkinnedMeshRenderer* renderer : FindAll<SkinnedMeshRenderer>(false)) {
        consider(renderer, renderer->SharedMesh().get());
    }
    // Lower queues are drawn first so that later ones blend over them. A stable sort keeps the
    // collecting order within a queue, with plain meshes before skinned ones; the split below
    // keeps this order in both lists.
    std::stable_sort(items.begin(), items.end(),
                     [](const MeshItem& a, const MeshItem& b) { return a.queue < b.queue; });
    for (const MeshItem& item : items) {
        (item.queue >= Material::kOverlayQueue ? m_OverlayMeshes : m_WorldMeshes).push_back(item);
    }
}

void Rasterizer::DrawMeshes(const std::vector<MeshItem>& items, DepthMode depth) {
    for (const MeshItem& item : items) {
        auto material = item.renderer->SharedMaterial();
        const MaterialPropertyBlock& block = item.renderer->GetPropertyBlock();
        Color color = MainColorOf(*item.renderer);
        // A texture in the renderer's property block replaces the material's, but the scale and
        // offset below still come from the material.
        std::shared_ptr<Texture> texture = block.FindTexture("_MainTex");
        if (!texture && material) {
            texture = material->MainTexture();
        }
        glm::vec2 scale = material ? material->GetTextureScale() : glm::vec2(1.0f);
        glm::vec2 offset = material ? material->GetTextureOffset() : glm::vec2(0.0f);
        EyeHalf(material.get(), scale, offset);
        // Lighting is chosen by the shader's name: "Unlit" or "UI" anywhere in it, in that exact
        // case, turns shading off. A mesh without a material is lit.
        bool lit = !material || (material->ShaderName().find("Unlit") == std::string::npos &&
                                 material->ShaderName().find("UI") == std::string::npos);
        Faces faces = FacesOf(material.get());
        // One matrix per mesh: working it out from the parents again for every corner made pictures
        // of many-part models slow.
        const glm::mat4 toWorld = item.renderer->entity()->LocalToWorldMatrix();
        const auto& vertices = item.mesh->Vertices();
        const auto& uv = item.mesh->Uv();
        const auto& tints = item.mesh->Colors32();
        // A colour list of another length than the vertex list is ignored, as the same index is
        // used for both. Texture coordinates get the same check below and otherwise stay at zero.
        const bool tinted = tints.size() == vertices.size();
        const auto& triangles = item.mesh->Triangles();
        // A destroyed texture counts as none, leaving the surface in its plain colour.
        const Texture* drawn = texture && !texture->IsDestroyed() ? texture.get() : nullptr;
        // The bound drops an incomplete triple at the end of the index list.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            std::array<glm::vec3, 3> corners;
            std::array<glm::vec2, 3> coords{};
            glm::vec4 tint{0.0f};
            for (int k = 0; k < 3; ++k) {
                int32_t index = triangles[i + k];
                corners[k] = glm::vec3(toWorld * glm::vec4(vertices[index], 1.0f));
                if (uv.size() == vertices.size()) {
                    coords[k] = uv[index] * scale + offset;
                }
                if (tinted) {
                    const Color corner = tints[index].ToColor();
                    // Each corner adds a third: two red corners and a black one give a red of
                    // about 0.67.
                    tint += glm::vec4(corner.r, corner.g, corner.b, corner.a) / 3.0f;
                }
            }
            // Vertex colours tint a triangle flat, by the mean of its corners.
            const Color face =
                tinted ? Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a)
                       : color;
            DrawFaces(corners, face, drawn, coords, lit, faces, depth);
        }
    }
}

// Sprites are unlit, two-sided quads tinted by their colour, drawn after the meshes in the order
// of their sorting order.
void Rasterizer::DrawSprites() {
    std::vector<const SpriteRenderer*> sprites;
    for (const SpriteRenderer* renderer : FindAll<SpriteRenderer>(false)) {
        if (renderer->GetSprite() && renderer->IsShown() &&
            (m_Camera.cullingMask & (1 << renderer->entity()->Layer()))) {
            sprites.push_back(renderer);
        }
    }
    // Sprites with equal sorting order keep the order in which they were found.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    for (const SpriteRenderer* renderer : sprites) {
        const Sprite& sprite = *renderer->GetSprite();
        glm::vec2 half = sprite.UnitSize() * 0.5f;
        glm::vec4 uv = sprite.UvRect();
        // Flipping swaps the ends of the texture range and leaves the quad where it is. A
        // rectangle starting at 0.25 with width 0.5 runs from 0.25 to 0.75, or from 0.75 to 0.25
        // when flipped.
        float u0 = renderer->flipX ? uv.x + uv.z : uv.x, u1 = renderer->flipX ? uv.x : uv.x + uv.z;
        float v0 = renderer->flipY ? uv.y + uv.w : uv.y, v1 = renderer->flipY ? uv.y : uv.y + uv.w;
        const Entity& entity = *renderer->entity();
        // Corners run bottom-left, top-left, top-right, bottom-right, and coords must follow the
        // same order. The two triangles below share the diagonal from corner 0 to corner 2.
        std::array<glm::vec3, 4> corners{
            entity.TransformPoint({-half.x, -half.y, 0}), entity.TransformPoint({-half.x, half.y, 0}),
            entity.TransformPoint({half.x, half.y, 0}), entity.TransformPoint({half.x, -half.y, 0})};
        std::array<glm::vec2, 4> coords{glm::vec2(u0, v0), glm::vec2(u0, v1), glm::vec2(u1, v1),
                                        glm::vec2(u1, v0)};
        const Texture* texture =
            sprite.texture && !sprite.texture->IsDestroyed() ? sprite.texture.get() : nullptr;
        DrawTriangle({corners[0], corners[1], corners[2]}, renderer->GetColor(), texture,
                     {coords[0], coords[1], coords[2]}, false, true);
        DrawTriangle({corners[0], corners[2], corners[3]}, renderer->GetColor(), texture,
                     {coords[0], coords[2], coords[3]}, false, true);
    }
}

// Lines are flat bands facing the eye, their width interpolated from start to end, tinted by the
// line's colours times its material's. However thin, a line keeps about a pixel and a half, so a
// wireframe shows in a picture as it does on the headset's screen.
void Rasterizer::DrawLines() {
    for (const LineRenderer* line : FindAll<LineRenderer>(false)) {
        const auto& positions = line->Positions();
        if (positions.size() < 2 || !line->IsShown() ||
            !(m_Camera.cullingMask & (1 << line->entity()->Layer()))) {
            continue;
        }
        // World-space positions are used as they are; others follow the entity's transform.
        const glm::mat4 toWorld =
            line->useWorldSpace ? glm::mat4(1.0f) : line->entity()->LocalToWorldMatrix();
        const Color tint = MainColorOf(*line);
        // A loop has one more segment, from the last point back to the first: three points give
        // three segments instead of two. The modulo below makes that wrap.
        const size_t segments = line->loop ? positions.size() : positions.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            // Each segment has a single colour, taken at its middle: with two segments, at 0.25
            // and 0.75 of the way from start to end colour.
            float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
            glm::vec3 from(toWorld * glm::vec4(positions[i], 1.0f));
            glm::vec3 to(toWorld * glm::vec4(positions[(i + 1) % positions.size()], 1.0f));
            // Each segment ends at the width the next one starts with, so there is no step at the
            // joints: from 1 to 0 over two segments, the widths run 1 to 0.5, then 0.5 to 0.
            float fromWidth = std::lerp(line->startWidth, line->endWidth, static_cast<float>(i) / segments);
            float toWidth = std::lerp(line->startWidth, line->endWidth, static_cast<float>(i + 1) / segments);
            DrawBand(from, to, fromWidth, toWidth, Lerp(line->startColor, line->endColor, t) * tint);
        }
    }
}

void Rasterizer::DrawBand(const glm::vec3& from, const glm::vec3& to, float fromWidth, float toWidth,
                          const Color& color) {
    constexpr float kLeastHalfWidth = 0.75f;
    float near = std::max(m_Camera.nearClipPlane, 1e-4f);
    glm::vec3 a(m_WorldToView * glm::vec4(from, 1.0f));
    glm::vec3 b(m_WorldToView * glm::vec4(to, 1.0f));
    if (a.z < near && b.z < near) {
        return;
    }
    if (a.z < near) {
        // Moves the hidden end along the line to the near plane, since projecting a point behind
        // the eye would mirror it. With near 1, b at depth 3 and a at -1, the factor is 0.5 and
        // the new depth 1. The tests above leave one end on each side, so the divisor is not zero.
        a = b + (a - b) * ((near - b.z) / (a.z - b.z));
    } else if (b.z < near) {
        b = a + (b - a) * ((near - a.z) / (b.z - a.z));
    }
    PixelVertex pa = Project({a, {}});
    PixelVertex pb = Project({b, {}});
    glm::vec2 along = pb.pixel - pa.pixel;
    float length = glm::length(along);
    // A line seen end-on has no direction on the screen, and dividing by its length would fail.
    // The fixed sideways direction then puts all corners in one row, and FillTriangle drops such
    // flat triangles.
    glm::vec2 side = length > 0.0f ? glm::vec2(-along.y, along.x) / length : glm::vec2(1.0f, 0.0f);
    // Each end is sized at its own depth, so in perspective a band narrows as it recedes.
    glm::vec2 sideA = side * std::max(PixelsAcross(fromWidth, a.z) * 0.5f, kLeastHalfWidth);
    glm::vec2 sideB = side * std::max(PixelsAcross(toWidth, b.z) * 0.5f, kLeastHalfWidth);
    PixelVertex a0{pa.pixel - sideA, pa.inverseDepth, {}}, a1{pa.pixel + sideA, pa.inverseDepth, {}};
    PixelVertex b0{pb.pixel - sideB, pb.inverseDepth, {}}, b1{pb.pixel + sideB, pb.inverseDepth, {}};
    // Winding does not matter to the fill, so both halves are drawn whichever way the band faces.
    FillTriangle(a0, a1, b1, color, nullptr, DepthMode::TestOnly);
    FillTriangle(a0, b1, b0, color, nullptr, DepthMode::TestOnly);
}

float Rasterizer::PixelsAcross(float worldWidth, float viewDepth) const {
    // Half the height of the view at this depth, in world units; in an orthographic view it is the
    // same at every depth. With size 5 and a picture 1000 pixels high, a width of 0.1 covers 0.1 /
    // 10 * 1000 = 10 pixels.
    float halfHeight = m_Camera.orthographic ? m_Camera.orthographicSize : viewDepth * m_TanHalf;
    return halfHeight > 0.0f ? worldWidth / (2.0f * halfHeight) * static_cast<float>(m_Height) : 0.0f;
}

Color Rasterizer::MainColorOf(const Renderer& renderer) {
    // An override in the property block replaces the material's colour and is not multiplied with
    // it.
    if (const Color* overridden = renderer.GetPropertyBlock().FindColor("_Color")) {
        return *overridden;
    }
    auto material = renderer.SharedMaterial();
    return material ? material->MainColor() : Color::White();
}

// Flat texts come after the world canvases, so labels placed on a panel show over its backdrop.
void Rasterizer::DrawTextMeshes() {
    for (const TextMesh* text : FindAll<TextMesh>(false)) {
        if (m_Camera.cullingMask & (1 << text->entity()->Layer())) {
            text->Draw(*this);
        }
    }
}

float Rasterizer::Shade(const glm::vec3& worldNormal) const {
    // Surfaces turned away from the light stay at 0.55 instead of going black. At full strength,
    // one facing the light gets 1.0 and one tilted by 60 degrees 0.55 + 0.45 * 0.5 = 0.775.
    float lambert = std::max(0.0f, glm::dot(worldNormal, -m_LightDirection)) * m_LightStrength;
    return 0.55f + 0.45f * lambert;
}

void Rasterizer::DrawTriangle(const std::array<glm::vec3, 3>& corners, const Color& color,
                              const Texture* texture, const std::array<glm::vec2, 3>& uv, bool lit,
                              bool twoSided) {
    DrawFaces(corners, color, texture, uv, lit, twoSided ? Faces::Both : Faces::Front,
              DepthMode::TestAndWrite);
}

void Rasterizer::DrawFaces(const std::array<glm::vec3, 3>& corners, const Color& color,
                           const Texture* texture, const std::array<glm::vec2, 3>& uv, bool lit, Faces faces,
                           DepthMode depth) {
    std::vector<ViewVertex> polygon;
    for (int k = 0; k < 3; ++k) {
        polygon.push_back({glm::vec3(m_WorldToView * glm::vec4(corners[k], 1.0f)), uv[k]});
    }
    glm::vec3 viewNormal =
        glm::cross(polygon[1].position - polygon[0].position, polygon[2].position - polygon[0].position);
    // A triangle without area has no normal, and normalising a zero vector for the shading would
    // give invalid numbers.
    if (glm::length(viewNormal) == 0.0f) {
        return;
    }
    // The eye is at the origin of camera space, so the negated position points from the triangle
    // to it. Corners (0,0,5), (0,1,5), (1,1,5) run clockwise on screen; their normal is (0,0,-1)
    // and the product 5, so the front is seen.
    bool facing = glm::dot(viewNormal, -polygon[0].position) > 0.0f;
    if ((!facing && faces == Faces::Front) || (facing && faces == Faces::Back)) {
        return;
    }
    Color shaded = color;
    if (lit) {
        glm::vec3 worldNormal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        // When the back is seen the normal is turned round, so the visible side is the one that
        // gets lit.
        float light = Shade(facing ? worldNormal : -worldNormal);
        shaded = Color(color.r * light, color.g * light, color.b * light, color.a);
    }
    DrawClipped(polygon, shaded, texture, depth);
}

void Rasterizer::DrawInterfaceTriangle(const std::array<glm::vec3, 3>& corners,
                                       const std::array<glm::vec2, 3>& uv, const Color& color,
                                       const Texture* texture) {
    std::vector<ViewVertex> polygon;
    for (int k = 0; k < 3; ++k) {
        polygon.push_back({glm::vec3(m_WorldToView * glm::vec4(corners[k], 1.0f)), uv[k]});
    }
    // Going straight to clipping skips the facing test and the shading of DrawFaces.
    DrawClipped(polygon, color, texture, DepthMode::TestOnly);
}

void Rasterizer::DrawScreenTriangle(const std::array<glm::vec2, 3>& pixels,
                                    const std::array<glm::vec2, 3>& uv, const Color& color,
                                    const Texture* texture) {
    // Equal inverse depths cancel the perspective correction in the fill, so texture coordinates
    // run linearly across the screen. Near and far planes play no part here.
    FillTriangle({pixels[0], 1.0f, uv[0]}, {pixels[1], 1.0f, uv[1]}, {pixels[2], 1.0f, uv[2]}, color, texture,
                 DepthMode::Ignore);
}

void Rasterizer::DrawQuad(const std::array<glm::vec3, 4>& corners, const Color& color,
                          const Texture* texture) {
    DrawTriangle({corners[0], corners[1], corners[2]}, color, texture,
                 {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1)}, false, true);
    DrawTriangle({corners[0], corners[2], corners[3]}, color, texture,
                 {glm::vec2(0, 0), glm::vec2(1, 1), glm::vec2(1, 0)}, false, true);
}

// Cuts the polygon at the near plane, then fans it into triangles.
void Rasterizer::DrawClipped(const std::vector<ViewVertex>& polygon, const Color& color,
                             const Texture* texture, DepthMode depth) {
    float near = std::max(m_Camera.nearClipPlane, 1e-4f);
    std::vector<ViewVertex> clipped;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const ViewVertex& a = polygon[i];
        const ViewVertex& b = polygon[(i + 1) % polygon.size()];
        // A corner exactly on the near plane counts as inside.
        bool aIn = a.position.z >= near, bIn = b.position.z >= near;
        if (aIn) {
            clipped.push_back(a);
        }
        if (aIn != bIn) {
            // The fraction of the edge at which it meets the plane: with near 1 and depths 3 and
            // -1 it is -2 / -4 = 0.5. Adding this point after its inside corner keeps the polygon
            // in order.
            float t = (near - a.position.z) / (b.position.z - a.position.z);
            clipped.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    // A triangle comes out of the cut with no corners, three or four; four make two triangles, and
    // an empty result skips the loop. Only the near plane is cut here: FillTriangle handles the
    // far plane and the picture's edges pixel by pixel.
    for (size_t i = 1; i + 1 < clipped.size(); ++i) {
        FillTriangle(Project(clipped[0]), Project(clipped[i]), Project(clipped[i + 1]), color, texture,
                     depth);
    }
}

Rasterizer::PixelVertex Rasterizer::Project(const ViewVertex& vertex) const {
    // Callers cut at the near plane first, which keeps z positive for this division.
    return {ToPixel(vertex.position), 1.0f / vertex.position.z, vertex.uv};
}

glm::vec2 Rasterizer::ToPixel(const glm::vec3& view) const {
    float x = 0;
    float y = 0;
    if (m_Camera.orthographic) {
        x = view.x / (m_Camera.orthographicSize * m_Aspect);
        y = view.y / m_Camera.orthographicSize;
    } else {
        // The field of view sets the height and the aspect widens it. With a half-angle tangent of
        // 1, aspect 2 and width 800, a point at x 2 and depth 2 gives 2 / 4 = 0.5, which maps to
        // pixel 600.
        x = view.x / (view.z * m_TanHalf * m_Aspect);
        y = view.y / (view.z * m_TanHalf);
    }
    return {(x * 0.5f + 0.5f) * static_cast<float>(m_Width),
            (y * 0.5f + 0.5f) * static_cast<float>(m_Height)};
}

// Fills the pixels whose centres lie inside the triangle, interpolating depth and texture
// coordinates perspective-correctly.
void Rasterizer::FillTriangle(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c,
                              const Color& color, const Texture* texture, DepthMode depth) {
    const glm::vec2 p0 = a.pixel, p1 = b.pixel, p2 = c.pixel;
    // Twice the signed area. Its sign depends on the winding, and dividing by it below makes the
    // weights of inside points positive for either winding.
    float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (area == 0.0f || !std::isfinite(area)) {
        return;
    }
    float far = m_Camera.farClipPlane;
    // The box is clamped to the picture, so a triangle wholly off screen still visits some border
    // pixels, where the weight test rejects it.
    int32_t minX = PixelIndex(std::min({p0.x, p1.x, p2.x}), m_Width, false);
    int32_t maxX = PixelIndex(std::max({p0.x, p1.x, p2.x}), m_Width, true);
    int32_t minY = PixelIndex(std::min({p0.y, p1.y, p2.y}), m_Height, false);
    int32_t maxY = PixelIndex(std::max({p0.y, p1.y, p2.y}), m_Height, true);
    for (int32_t y = minY; y <= maxY; ++y) {
        for (int32_t x = minX; x <= maxX; ++x) {
            glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Each weight is 1 at its own corner and 0 on the opposite edge. For corners (0,0),
            // (4,0), (0,4) and the pixel centre (1.5, 0.5), the weights are 0.5, 0.375 and 0.125.
            float w0 = ((p1.x - p.x) * (p2.y - p.y) - (p1.y - p.y) * (p2.x - p.x)) / area;
            float w1 = ((p2.x - p.x) * (p0.y - p.y) - (p2.y - p.y) * (p0.x - p.x)) / area;
            float w2 = 1.0f - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) {
                continue;
            }
            // In perspective it is 1/z, not z, that changes evenly across the screen: halfway
            // between depths 1 and 3 the result is 1.5, not 2.
            float z = 1.0f / (w0 * a.inverseDepth + w1 * b.inverseDepth + w2 * c.inverseDepth);
            size_t index = static_cast<size_t>(y) * m_Width + x;
            // At equal depth the earlier surface stays. Ignore skips the far plane as well as the
            // depth buffer.
            if (depth != DepthMode::Ignore && (z > far || z >= m_Depth[index])) {
                continue;
            }
            Color pixel = color;
            if (texture) {
                // Coordinates are weighted by inverse depth and scaled back by z. With u 0 at
                // depth 1 and u 1 at depth 3, the screen midpoint gets 0.5 / 3 * 1.5 = 0.25.
                glm::vec2 uv =
                    (a.uv * w0 * a.inverseDepth + b.uv * w1 * b.inverseDepth + c.uv * w2 * c.inverseDepth) *
                    z;
                pixel = pixel * texture->Sample(uv.x, uv.y);
            }
            // Fully transparent pixels change neither colour nor depth, so holes in a texture do
            // not hide what is drawn behind them later.
            if (pixel.a <= 0.0f) {
                continue;
            }
            m_Colors[index] = Blend(pixel, m_Colors[index]);
            // Only opaque pixels write depth; a translucent one would otherwise block surfaces
            // behind it that are drawn later.
            if (depth == DepthMode::TestAndWrite && pixel.a >= 1.0f) {
                m_Depth[index] = z;
            }
        }
    }
}

void Rasterizer::ApplyFade() {
    auto* fade = m_Camera.GetComponent<ScreenFade>();
    if (!fade || !fade->Enabled() || fade->alpha <= 0.0f) {
        return;
    }
    // The fade's own alpha sets the strength in place of the one in its colour. At 1 the colour
    // covers everything drawn so far.
    Color over = fade->color.WithAlpha(std::clamp(fade->alpha, 0.0f, 1.0f));
    for (auto& pixel : m_Colors) {
        pixel = Blend(over, pixel);
    }
}

}  // namespace platform
