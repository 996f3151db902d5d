#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

namespace platform {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view from its entity along +z: perspective by default, or orthographic (a box of
// 2 * orthographicSize world units high, as wide as the aspect makes it). Screen points are pixels
// with (0, 0) at the bottom left of the camera's pixel rectangle; viewport points run 0..1 over it.
// Nothing is drawn unless asked for (Render, screen captures).
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera" on an active entity of the current device.
    static Camera* Main();
    // Every enabled camera on an active entity of the current device.
    static std::vector<Camera*> AllCameras();

    ~Camera() override;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool IsShown() const;

    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units, when orthographic
    int32_t cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = 0.0f;
    // The normalised part of the screen it draws into.
    Rect rect{0, 0, 1, 1};

    // The screen the camera draws to: its target texture's size when it has one, else a size of its
    // own when given one, else the device's screen (platform/render/Screen.h).
    int32_t ScreenWidth() const;
    int32_t ScreenHeight() const;
    void SetScreenSize(int32_t width, int32_t height);
    // Back to the device's screen.
    void UseDeviceScreenSize();
    int32_t PixelWidth() const;
    int32_t PixelHeight() const;
    Rect PixelRect() const;
    float Aspect() const;

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_Target = std::move(target); }
    // Draws the view once into the target texture (a log line and false without one).
    bool Render();

    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // x, y on the screen (or viewport) and z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // Whether a box in the world lies at least partly inside the view, in front of the camera and
    // within its clip planes.
    bool Sees(const Bounds& worldBounds) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec2 ScreenToViewportPoint(const glm::vec2& screen) const;

    // How fast the camera moved over the last frame (world units per second).
    glm::vec3 Velocity() const { return m_Velocity; }

    glm::mat4 WorldToCameraMatrix() const;
    // Half the view's size at a distance in front of the camera, in world units.
    glm::vec2 HalfExtentAt(float distance) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TrackVelocity();

    bool m_Enabled = true;
    int32_t m_ScreenWidth = 0;  // 0: the device's screen
    int32_t m_ScreenHeight = 0;
    std::shared_ptr<RenderTexture> m_Target;
    int m_HookToken = 0;
    bool m_HasLastPosition = false;
    glm::vec3 m_LastPosition{0.0f};
    glm::vec3 m_Velocity{0.0f};
};

}  // namespace platform
