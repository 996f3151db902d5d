/*
 * Converts between world, viewport and screen points using the entity's pose and the camera's lens
 * settings, and measures the camera's velocity once a frame. Conversions pass through viewport
 * coordinates, with HalfExtentAt giving the size of the view at a depth and PixelRect linking the
 * viewport to the screen. Awake registers the frame hook that tracks velocity, and OnDestroy or
 * the destructor removes it.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <limits>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"

namespace platform {

Camera* Camera::Main() {
    for (Camera* camera : FindAll<Camera>(false)) {
        if (camera->IsShown() && camera->entity()->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> shown;
    for (Camera* camera : FindAll<Camera>(false)) {
        if (camera->IsShown()) {
            shown.push_back(camera);
        }
    }
    return shown;
}

// Covers a camera whose OnDestroy did not run. OnDestroy sets the token to 0, so the hook is not
// removed twice.
Camera::~Camera() {
    if (m_HookToken && GetDevice()) {
        GetDevice()->RemoveFrameHook(m_HookToken);
    }
}

void Camera::Awake() {
    if (Device* device = GetDevice()) {
        // The hook captures a Ref and tests it before use, so it does nothing once the Ref no
        // longer leads to a camera.
        m_HookToken = device->AddFrameHook(FramePhase::CameraTracking, [self = Ref<Camera>(this)] {
            if (self) {
                self->TrackVelocity();
            }
        });
    }
}

void Camera::OnDestroy() {
    if (m_HookToken && GetDevice()) {
        GetDevice()->RemoveFrameHook(m_HookToken);
        m_HookToken = 0;
    }
}

// The first call has no earlier position, and a stopped clock has a deltaTime of 0; both give zero
// velocity instead of a bad division. Moving 0.5 units in a 0.25 s frame gives 2 units per second.
void Camera::TrackVelocity() {
    glm::vec3 position = entity()->Position();
    double dt = GetDevice()->GetClock().deltaTime;
    m_Velocity = (m_HasLastPosition && dt > 0) ? (position - m_LastPosition) / static_cast<float>(dt)
                                               : glm::vec3(0.0f);
    m_LastPosition = position;
    m_HasLastPosition = true;
}

bool Camera::IsShown() const {
    return m_Enabled && entity() && entity()->ActiveInHierarchy();
}

int32_t Camera::ScreenWidth() const {
    if (m_Target) {
        return m_Target->Width();
    }
    return m_ScreenWidth > 0 ? m_ScreenWidth : Screen::Width();
}
int32_t Camera::ScreenHeight() const {
    if (m_Target) {
        return m_Target->Height();
    }
    return m_ScreenHeight > 0 ? m_ScreenHeight : Screen::Height();
}

void Camera::UseDeviceScreenSize() {
    m_ScreenWidth = 0;
    m_ScreenHeight = 0;
}

// At least 1 each way, which also keeps a set size apart from 0, the mark for the device's screen.
void Camera::SetScreenSize(int32_t width, int32_t height) {
    m_ScreenWidth = std::max(width, 1);
    m_ScreenHeight = std::max(height, 1);
}

// Scales the normalised rect by the screen: {0.5, 0, 0.5, 1} on 800 by 600 gives x 400, y 0, width
// 400 and height 600.
Rect Camera::PixelRect() const {
    auto w = static_cast<float>(ScreenWidth());
    auto h = static_cast<float>(ScreenHeight());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

// Rounded to whole pixels and at least 1; the same limit on the height keeps Aspect from dividing
// by zero.
int32_t Camera::PixelWidth() const {
    return std::max(1, static_cast<int32_t>(std::lround(PixelRect().width)));
}
int32_t Camera::PixelHeight() const {
    return std::max(1, static_cast<int32_t>(std::lround(PixelRect().height)));
}
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

// The pose takes camera space to world space, so its inverse goes the other way. The entity's
// scale is left out, and +z stays the forward axis.
glm::mat4 Camera::WorldToCameraMatrix() const {
    glm::mat4 pose = glm::mat4_cast(entity()->Rotation());
    pose[3] = glm::vec4(entity()->Position(), 1.0f);
    return glm::inverse(pose);
}

bool Camera::Render() {
    if (!m_Target) {
        Log::Warning("Camera '" + Name() + "' has no target texture to render into");
        return false;
    }
    Rasterizer::Render(*this, *m_Target);
    return true;
}

// In perspective the half height is tan(fieldOfView / 2) times the distance: 60 degrees at a
// distance of 10 gives about 5.77. The orthographic extent ignores the distance.
glm::vec2 Camera::HalfExtentAt(float distance) const {
    if (orthographic) {
        return {orthographicSize * Aspect(), orthographicSize};
    }
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {tanHalf * Aspect() * distance, tanHalf * distance};
}

// Turns 0..1 into an offset of -1..1 from the centre of the view. Perspective rays fan out from
// the camera and orthographic rays run parallel to its forward axis; both start on the near plane.
Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    glm::vec2 offset(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    if (orthographic) {
        glm::vec3 local(offset * HalfExtentAt(nearClipPlane), nearClipPlane);
        return Ray(entity()->Position() + entity()->Rotation() * local, entity()->Forward());
    }
    glm::vec3 direction = entity()->Rotation() * glm::vec3(offset * HalfExtentAt(1.0f), 1.0f);
    // The direction is not normalised and its forward part is 1, so multiplying by nearClipPlane
    // lands on the near plane even for slanted rays.
    glm::vec3 origin = entity()->Position() + direction * nearClipPlane;
    return Ray(origin, direction);
}

glm::vec2 Camera::ScreenToViewportPoint(const glm::vec2& screen) const {
    Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// Moves the point into camera space, then divides by the half extent at its depth, so that the
// edges of the view come out at 0 and 1.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 local = glm::inverse(entity()->Rotation()) * (world - entity()->Position());
    // In the camera's own plane the perspective extent is 0 and cannot be divided by, so the
    // centre of the view is returned with a depth of 0.
    if (local.z == 0.0f && !orthographic) {
        return {0.5f, 0.5f, 0.0f};
    }
    glm::vec2 offset = glm::vec2(local) / HalfExtentAt(local.z);
    return {offset.x * 0.5f + 0.5f, offset.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 viewport = WorldToViewportPoint(world);
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

// Reverses WorldToViewportPoint. viewport.z is the depth along the forward axis, not the straight
// distance to the point.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    glm::vec2 offset(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    glm::vec3 local(offset * HalfExtentAt(viewport.z), viewport.z);
    return entity()->Position() + entity()->Rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    glm::vec2 viewport = ScreenToViewportPoint({screen.x, screen.y});
    return ViewportToWorldPoint({viewport.x, viewport.y, screen.z});
}

// Builds a rectangle around the projected corners that lie between the clip planes and tests
// whether it overlaps the 0..1 viewport. Corners at x -0.5 and 1.5 therefore count as overlapping
// in x although neither is inside.
bool Camera::Sees(const Bounds& worldBounds) const {
    const glm::vec3 min = worldBounds.Min();
    const glm::vec3 max = worldBounds.Max();
    // Both start at the opposite extreme, so the first corner kept sets low and high.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    bool inFront = false;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks min or max on one axis: corner 5 is max x, min y, max z.
        const glm::vec3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                              (corner & 4) ? max.z : min.z);
        const glm::vec3 viewport = WorldToViewportPoint(point);
        if (viewport.z < nearClipPlane || viewport.z > farClipPlane) {
            continue;
        }
        inFront = true;
        low = glm::min(low, glm::vec2(viewport));
        high = glm::max(high, glm::vec2(viewport));
    }
    return inFront && high.x >= 0.0f && low.x <= 1.0f && high.y >= 0.0f && low.y <= 1.0f;
}

}  // namespace platform
