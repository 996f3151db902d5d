#include "home/settings/SettingsPanel.h"

#include "platform/core/Entity.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

void SettingsPanel::Awake() {
    m_CanvasGroup = entity()->GetComponent<platform::ui::CanvasGroup>();
}

void SettingsPanel::OpenPanel() {
    ToggleCanvas(true);
}

void SettingsPanel::ClosePanel() {
    ToggleCanvas(false);
}

void SettingsPanel::ToggleCanvas(bool open) {
    isActive = open;
    platform::ui::CanvasGroup* group = m_CanvasGroup.Get();
    if (!group) {
        return;
    }
    group->SetInteractable(open);
    group->SetBlocksRaycasts(open);
    platform::Tweens::Fade(group, open ? 1.0f : 0.0f, kFadeSeconds);
}

}  // namespace tessel
