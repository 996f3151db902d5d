/*
 * Casts a ray each frame from the centre of the main camera's view and shows what it meets. Start
 * builds four hidden corner lines. LateUpdate then either places the pointer, label and lines on
 * the hit, or hides them all through the same Hide that Start uses. A touch copies the template at
 * the pointer's placement.
 */
#include "home/devtools/DrawOnWorld.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr float kMetresPerFoot = 0.3048f;
constexpr float kLineWidth = 0.001f;
constexpr float kRaise = 0.01f;

// Viewport coordinates run from 0,0 at the bottom left to 1,1 at the top right. The index here is
// also the line's index in m_Corners.
struct Corner {
    const char* name;
    glm::vec2 viewport;
};
constexpr std::array<Corner, 4> kCorners{{{"TopLeftCorner", {0, 1}},
                                          {"TopRightCorner", {1, 1}},
                                          {"BottomLeftCorner", {0, 0}},
                                          {"BottomRightCorner", {1, 0}}}};

}  // namespace

// One metre is 39.3701 inches, rounded to 39.37; that holds 3 whole feet, and 39.37 - 36 leaves
// 3.37.
std::string DrawOnWorld::DistanceLabel(float metres) {
    // Rounded to the hundredth of an inch first, so that a whole foot reads 1' 0.00" and not 0' 12.00".
    const double inches = std::round(metres / kMetresPerFoot * 12.0 * 100.0) / 100.0;
    const double feet = std::floor(inches / 12.0);
    return platform::text::FormatNumber(metres, "F2") + "m | " + platform::text::FormatNumber(feet, "F0") +
           "' " + platform::text::FormatNumber(inches - feet * 12.0, "F2") + "\"";
}

void DrawOnWorld::Start() {
    for (size_t i = 0; i < kCorners.size(); ++i) {
        platform::Entity* line = platform::Entity::Create(kCorners[i].name, entity());
        auto* renderer = line->AddComponent<platform::LineRenderer>();
        renderer->startWidth = renderer->endWidth = kLineWidth;
        renderer->startColor = renderer->endColor = platform::Color::Red();
        if (LineMaterial) {
            renderer->SetSharedMaterial(LineMaterial);
        }
        m_Corners[i] = renderer;
    }
    Hide();
}

// For an upright tool the rotated up axis is the surface normal, so the point is lifted 1 cm off
// the surface along it.
DrawOnWorld::Placement DrawOnWorld::OnSurface(const glm::vec3& point, const glm::vec3& normal) const {
    const glm::quat rotation = platform::math::FromToRotation(entity()->Up(), normal);
    return {point + rotation * glm::vec3(0, 1, 0) * kRaise, rotation};
}

void DrawOnWorld::LateUpdate() {
    platform::Camera* camera = platform::Camera::Main();
    platform::RaycastHit hit;
    // The camera is tested first because the ray is built from it.
    if (!camera ||
        !platform::Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f}), &hit, kMaxDistance)) {
        Hide();
        return;
    }
    const Placement placement = OnSurface(hit.point, hit.normal);
    if (platform::Entity* pointer = LaserPointerObject.Get()) {
        pointer->SetActive(true);
        pointer->SetPositionAndRotation(placement.position, placement.rotation);
    }
    if (platform::ui::Text* label = distanceText.Get()) {
        label->SetText(DistanceLabel(hit.distance));
    }
    DrawCornerLines(placement.position);
    // Tested every frame, so a touch that spans several frames leaves a copy in each of them while
    // a surface is ahead.
    if (platform::HeadsetRuntime::Current().TouchCount() > 0 && !ObjectToCreate.empty()) {
        platform::Instantiate(ObjectToCreate, placement.position, placement.rotation);
    }
}

// Relies on LateUpdate having found a main camera in the same frame, and so doesn't test for one.
void DrawOnWorld::DrawCornerLines(const glm::vec3& to) {
    const platform::Camera* camera = platform::Camera::Main();
    for (size_t i = 0; i < kCorners.size(); ++i) {
        if (platform::LineRenderer* line = m_Corners[i].Get()) {
            const glm::vec2 corner = kCorners[i].viewport;
            line->entity()->SetActive(true);
            // The near plane's depth puts each start point right at a corner of the view.
            line->SetPositions(
                {camera->ViewportToWorldPoint({corner.x, corner.y, camera->nearClipPlane}), to});
        }
    }
}

void DrawOnWorld::Hide() {
    if (platform::Entity* pointer = LaserPointerObject.Get()) {
        pointer->SetActive(false);
    }
    for (auto& corner : m_Corners) {
        if (platform::LineRenderer* line = corner.Get()) {
            line->entity()->SetActive(false);
        }
    }
    if (platform::ui::Text* label = distanceText.Get()) {
        label->SetText("");
    }
}

}  // namespace tessel
