/*
 * Installs itself as the HideUiView at Awake and hides by opacity alone, leaving the interface's
 * entities active.
 */
#include "pet/ui/HideUI.h"

#include "platform/ui/CanvasGroup.h"

namespace tessel {

void HideUI::Awake() {
    Seam<HideUiView>::Set(m_Install, *this);
}

void HideUI::ToggleUIHidden(bool shouldBeHidden) {
    if (platform::ui::CanvasGroup* group = UICanvasGroup.Get()) {
        group->SetAlpha(shouldBeHidden ? 0.0f : 1.0f);
    }
}

}  // namespace tessel
