/*
 * Puts a canvas half a metre in front of the main camera and lets PhoneScreenCanvas fit it to the
 * view, then offers helpers for placing elements on it. The unit size computed from the field of
 * view goes into the kit that is returned with the canvas, so both share one scale.
 */
#include "scenes/PhoneScreen.h"

#include "pet/phone/PhoneScreenCanvas.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace tessel::scenes {
namespace {

constexpr float kScreenDistance = 0.5f;
constexpr float kScreenHeight = 1000.0f;

}  // namespace

PhoneScreen BuildPhoneScreen(const std::string& name) {
    platform::Camera* camera = platform::Camera::Main();
    platform::Entity* eye = camera ? camera->entity() : nullptr;
    // Without a main camera the canvas has no parent and the unit comes from a 60 degree view.
    const float unit =
        PhoneScreenCanvas::UnitMetres(camera ? camera->fieldOfView : 60.0f, kScreenDistance, kScreenHeight);
    const kit::Builder kit({unit, kScreenDistance});
    platform::Entity* canvas = kit.WorldCanvas(name, eye, {kScreenHeight * 16 / 9, kScreenHeight},
                                               glm::vec3(0, 0, kScreenDistance), true);
    auto* fit = canvas->AddComponent<PhoneScreenCanvas>();
    fit->Distance = kScreenDistance;
    fit->ScreenHeightUnits = kScreenHeight;
    // Distance and height are set first, because the fit is for these values. The 16:9 size above
    // is only a starting shape.
    fit->Fit();
    return {canvas, kit};
}

platform::ui::RectTransform* PinTo(platform::Entity* element, glm::vec2 anchor, glm::vec2 position) {
    auto* rect = element->GetComponent<platform::ui::RectTransform>();
    // Equal anchors make a point instead of a span, so the element keeps its own size. It must
    // already have a RectTransform.
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    return rect;
}

platform::Entity* CoveringElement(const kit::Builder& kit, const std::string& name,
                                  platform::Entity* parent) {
    platform::Entity* element = kit.Element(name, parent, {0, 0});
    // The zero size above doesn't matter, since stretching takes the size from the parent.
    element->GetComponent<platform::ui::RectTransform>()->Stretch();
    return element;
}

}  // namespace tessel::scenes
