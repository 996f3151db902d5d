/*
 * Casts a ray through the middle of the view each frame and uses the hit to place the reticle and
 * drive a two-tap line. The flag lineInProgress decides whether a press starts or ends a line and
 * whether other frames stretch it. The line and its label are held as references that are looked
 * up again at each use, so either may be absent.
 */
#include "pet/tools/Measure.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace tessel {

std::string Measure::LengthText(float metres) {
    // For 1 m this is 3.2808 feet: the floor gives 3, and the remaining 0.2808 times 12 gives 3.4
    // inches.
    const float inFeet = metres / FOOT_TO_METERS;
    const float feet = std::floor(inFeet);
    const float inches = (inFeet - feet) * 12.0f;
    char text[64];
    std::snprintf(text, sizeof(text), "%.1fm | %d' %.1f\"", static_cast<double>(metres),
                  static_cast<int>(feet), static_cast<double>(inches));
    return text;
}

bool Measure::Pressed() const {
    const platform::HeadsetRuntime& input = platform::HeadsetRuntime::Of(*GetDevice());
    return input.TouchBegan() || input.GetMouseButtonDown(0);
}

void Measure::Update() {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return;
    }
    platform::RaycastHit hit;
    const bool onSurface =
        platform::Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f}), &hit, kRayLength);
    // A press with no surface under the view falls through both branches, so it neither starts nor
    // ends a line.
    if (Pressed() && onSurface) {
        if (!lineInProgress) {
            StartLine(hit.point, hit.normal);
        } else {
            if (platform::LineRenderer* line = inProgressLine.Get()) {
                line->SetPosition(1, hit.point + hit.normal * kLineLift);
            }
            // Clearing the flag is what fixes the line in place: FollowLine is no longer called,
            // and the next press starts a new one.
            lineInProgress = false;
        }
    } else if (lineInProgress && onSurface) {
        FollowLine(hit.point, hit.normal);
    }
    // Without a hit the point and normal mean nothing; PlaceReticle hides the reticle and returns
    // before reading them.
    PlaceReticle(onSurface, hit.point, hit.normal);
}

void Measure::StartLine(const glm::vec3& point, const glm::vec3& normal) {
    platform::Entity* object = platform::Entity::Create("MeasureLine");
    auto* line = object->AddComponent<platform::LineRenderer>();
    line->startColor = line->endColor = platform::Color::White();
    line->startWidth = line->endWidth = kLineWidth;
    line->SetPositionCount(2);
    if (LineMaterial) {
        line->SetSharedMaterial(LineMaterial);
    }
    // Both ends begin at the same lifted point, so the line has no length until FollowLine moves
    // its second end.
    const glm::vec3 start = point + normal * kLineLift;
    line->SetPosition(0, start);
    line->SetPosition(1, start);
    inProgressLine = line;
    // Cleared first, so that if no label can be made FollowLine doesn't go on writing into the
    // previous line's label.
    inProgressLength = nullptr;
    if (platform::Entity* label = platform::Instantiate(LengthDisplayPrefab, point, glm::quat(1, 0, 0, 0))) {
        if (auto* text = label->GetComponentInChildren<platform::ui::Text>(true)) {
            inProgressLength = text;
            if (auto* canvas = text->entity()->GetComponentInParent<platform::ui::Canvas>()) {
                canvas->SetWorldCamera(platform::Camera::Main());
            }
            if (platform::Entity* holder = text->entity()->Parent()) {
                holder->SetPosition(point + normal * kLabelLift);
            }
            text->SetText("0 feet");
        }
    }
    lineInProgress = true;
}

void Measure::FollowLine(const glm::vec3& point, const glm::vec3& normal) {
    platform::LineRenderer* line = inProgressLine.Get();
    if (!line) {
        return;
    }
    line->SetPosition(1, point + normal * kLineLift);
    const glm::vec3 start = line->GetPosition(0);
    const glm::vec3 end = line->GetPosition(1);
    const std::string length = LengthText(glm::distance(start, end));
    if (platform::ui::Text* text = inProgressLength.Get()) {
        if (platform::Entity* holder = text->entity()->Parent()) {
            // Sits above the midpoint along the holder's own up, not the surface normal: ends at x
            // = 0 and x = 1 put it at x = 0.5.
            holder->SetPosition((start + end) * 0.5f + holder->Up() * kLabelLift);
        }
        text->SetText(length);
    }
    if (platform::ui::Text* mirror = DistanceLabel.Get()) {
        mirror->SetText(length);
    }
}

void Measure::PlaceReticle(bool hit, const glm::vec3& point, const glm::vec3& normal) {
    platform::Entity* reticle = Reticle.Get();
    if (!reticle) {
        return;
    }
    reticle->SetActive(hit);
    if (!hit) {
        return;
    }
    // The rotation must come first, because the lift on the next line uses the reticle's up after
    // it has been turned to the normal.
    reticle->SetRotation(platform::math::FromToRotation(entity()->Up(), normal));
    reticle->SetPosition(point + reticle->Up() * kReticleLift);
}

}  // namespace tessel
