/*
 * Keeps a canvas filling a camera's view. Awake fits it once and LateUpdate again each frame, so a
 * change of screen shape or field of view is picked up without an event. Fit takes a camera above
 * it, else the main one, and does nothing without a camera or a rectangle.
 */
#include "pet/phone/PhoneScreenCanvas.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace tessel {

float PhoneScreenCanvas::UnitMetres(float fieldOfViewDegrees, float distance, float heightUnits) {
    // The view's height at this distance, shared among the units: 60 degrees at 0.5 m with 1000
    // units gives 2 * 0.5 * tan(30) / 1000, about 0.00058 m.
    return 2.0f * distance * std::tan(glm::radians(fieldOfViewDegrees) * 0.5f) / heightUnits;
}

void PhoneScreenCanvas::Awake() {
    Fit();
}

void PhoneScreenCanvas::LateUpdate() {
    Fit();
}

platform::Camera* PhoneScreenCanvas::ViewCamera() const {
    if (platform::Camera* above = entity()->GetComponentInParent<platform::Camera>()) {
        return above;
    }
    return platform::Camera::Main();
}

void PhoneScreenCanvas::Fit() {
    platform::Camera* camera = ViewCamera();
    auto* rect = GetComponent<platform::ui::RectTransform>();
    if (!camera || !rect) {
        return;
    }
    const float aspect =
        static_cast<float>(camera->ScreenWidth()) / static_cast<float>(camera->ScreenHeight());
    // A 1080 by 1920 screen has aspect 0.5625, so 562.5 rounds to a width of 563 units.
    const glm::vec2 size{std::round(ScreenHeightUnits * aspect), ScreenHeightUnits};
    if (rect->SizeDelta() != size) {
        rect->SetSizeDelta(size);
    }
    const glm::vec3 place{0.0f, 0.0f, Distance};
    const glm::vec3 scale(UnitMetres(camera->fieldOfView, Distance, ScreenHeightUnits));
    if (entity()->LocalPosition() != place || entity()->LocalScale() != scale) {
        entity()->SetLocalPosition(place);
        entity()->SetLocalScale(scale);
    }
}

}  // namespace tessel
