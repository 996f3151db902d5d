/*
 * Answers the pointer with an outline, a click and a buzz. Awake looks up the shapes, Outline
 * switches both of them on enter, exit and disable, and HoverFeedback gives the sound and haptics
 * for both hover classes here.
 */
#include "home/widgets/UiShapeHoverEffect.h"

#include "app/feedback/TesselAudioManager.h"
#include "app/feedback/TesselHapticsController.h"
#include "platform/ui/Shape.h"

namespace tessel {
namespace {

// The minor click at the object, when the interface's sounds are there, and the hover buzz.
void HoverFeedback(platform::Entity* object) {
    // Sound and haptics are checked apart, so one still plays when the other is absent.
    if (TesselAudioManager* sounds = TesselAudioManager::Instance()) {
        sounds->PlayMinorClick(object);
    }
    if (TesselHapticsController* haptics = TesselHapticsController::Instance()) {
        haptics->PlayUiHoverHaptics();
    }
}

}  // namespace

void UiShapeHoverEffect::Awake() {
    if (!m_Rectangle) {
        m_Rectangle = GetComponent<platform::ui::RectangleShape>();
    }
    if (!m_Ellipse) {
        m_Ellipse = GetComponent<platform::ui::EllipseShape>();
    }
}

void UiShapeHoverEffect::Outline(bool on) {
    for (platform::ui::Shape* shape :
         {static_cast<platform::ui::Shape*>(m_Rectangle), static_cast<platform::ui::Shape*>(m_Ellipse)}) {
        // An object may have only one of the two shapes, or neither.
        if (shape) {
            // The flag is set before the rebuild, so that the new mesh takes it in.
            shape->SetDrawOutline(on);
            shape->RebuildMesh();
        }
    }
}

void UiShapeHoverEffect::OnPointerEnter(platform::events::PointerEventData& /*eventData*/) {
    Outline(true);
    HoverFeedback(entity());
}

void UiShapeHoverEffect::OnPointerExit(platform::events::PointerEventData& /*eventData*/) {
    Outline(false);
}

// An object disabled under the pointer loses its outline without waiting for an exit.
void UiShapeHoverEffect::OnDisable() {
    Outline(false);
}

void BasicHoverEffect::OnPointerEnter(platform::events::PointerEventData& /*eventData*/) {
    HoverFeedback(entity());
}

}  // namespace tessel
