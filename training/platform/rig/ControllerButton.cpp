/*
 * Switches a button's highlight by writing floats to its renderer's material and toggling an
 * optional extra object.
 */
#include "training/platform/rig/ControllerButton.h"

#include "platform/render/Material.h"

namespace tessel {

void ControllerButtonHighlight::Enable(bool enable) {
    entity()->SetActive(enable);
}

void ControllerButton::Highlight(bool highlight) {
    SetMaterialFloat(MAT_HIGHLIGHT_FLAG, highlight ? 1.0f : 0.0f);
    // This second float is reset only when lighting up; switching the highlight off leaves it as
    // it is.
    if (highlight && _individualMapping == InputType::TriggerIndex) {
        SetMaterialFloat(MAT_HIGHLIGHT_BUTTON, 0.0f);
    }
    if (ControllerButtonHighlight* extra = _highlightRenderer.Get()) {
        extra->Enable(highlight);
    }
}

// The material can outlive the button, so without this reset the flag would stay lit on it.
void ControllerButton::OnDestroy() {
    SetMaterialFloat(MAT_HIGHLIGHT_FLAG, 0.0f);
    if (ControllerButtonHighlight* extra = _highlightRenderer.Get()) {
        extra->Enable(false);
    }
}

void ControllerButton::SetMaterialFloat(const char* property, float value) {
    platform::Renderer* renderer = _mainRenderer.Get();
    if (std::shared_ptr<platform::Material> material = renderer ? renderer->GetMaterial() : nullptr) {
        material->SetFloat(property, value);
    }
}

}  // namespace tessel
