#pragma once

#include <memory>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class CanvasGroup;
}

namespace tessel {

struct SettingsPanelView;

// The small settings canvas of the player interface, opened from the quick menu. Closed, it stays
// active at alpha 0 and lets the pointer through.
class SettingsPanel : public SceneSingleton<SettingsPanel> {
public:
    static constexpr float kFadeSeconds = 0.4f;

    // True while the panel is open.
    bool isActive = false;

    void OpenPanel();
    void ClosePanel();

protected:
    void Awake() override;

private:
    void ToggleCanvas(bool open);

    platform::Ref<platform::ui::CanvasGroup> m_CanvasGroup;
    std::shared_ptr<SettingsPanelView> m_View;
    SeamInstall<SettingsPanelView> m_Install{*this};
};

}  // namespace tessel
