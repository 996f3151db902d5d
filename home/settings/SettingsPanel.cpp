/*
 * Opens and closes the settings canvas through its group, and publishes a small view of the panel
 * through a seam. Awake has to run first, as it finds the group that the toggling works on and
 * installs the view. The view tests its reference before using it, so with no panel it reports
 * inactive and ignores a close.
 */
#include "home/settings/SettingsPanel.h"

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace tessel {
namespace {

// The panel as the back button sees it.
class PanelView final : public SettingsPanelView {
public:
    explicit PanelView(SettingsPanel* panel) : m_Panel(panel) {}
    bool Exists() const override { return static_cast<bool>(m_Panel); }
    bool IsActive() const override { return m_Panel && m_Panel->isActive; }
    void ClosePanel() override {
        if (m_Panel) {
            m_Panel->ClosePanel();
        }
    }

private:
    platform::Ref<SettingsPanel> m_Panel;
};

}  // namespace

void SettingsPanel::Awake() {
    m_CanvasGroup = entity()->GetComponent<platform::ui::CanvasGroup>();
    m_View = std::make_shared<PanelView>(this);
    Seam<SettingsPanelView>::Set(m_Install, m_View);
}

void SettingsPanel::OpenPanel() {
    ToggleCanvas(true);
}

void SettingsPanel::ClosePanel() {
    ToggleCanvas(false);
}

void SettingsPanel::ToggleCanvas(bool open) {
    // Set before the group is looked up, so the state is right even without a canvas group.
    isActive = open;
    platform::ui::CanvasGroup* group = m_CanvasGroup.Get();
    if (!group) {
        return;
    }
    // Input switches at once while the alpha takes 0.4 seconds, so a panel that is fading out no
    // longer takes clicks.
    group->SetInteractable(open);
    group->SetBlocksRaycasts(open);
    platform::Tweens::Fade(group, open ? 1.0f : 0.0f, kFadeSeconds);
}

}  // namespace tessel
