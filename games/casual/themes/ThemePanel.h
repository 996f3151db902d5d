#pragma once

#include <string>
#include <vector>

#include "games/casual/themes/MonetizeButton.h"
#include "games/casual/themes/Panel.h"
#include "games/casual/themes/ThemePreview.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

// The theme picker: one preview per theme; a click shows the games in that theme at once, also in a
// locked one, which offers its unlock button in place of the play button. Closing the panel goes
// back to the last theme the player may use and stores it, so a locked theme only looked at is never
// kept.
class ThemePanel : public Panel {
public:
    // The template of a preview, by its name in the template registry.
    std::string themePreviewPrefab;
    platform::Ref<platform::Entity> themePreviewParent;
    platform::Ref<platform::Entity> playButton;
    platform::Ref<MonetizeButton> monetizeButton;
    ThemePresetPtr lastAvailableTheme;

    void Show() override;
    void Hide() override;

    const std::vector<platform::Ref<ThemePreview>>& Previews() const { return m_Previews; }

protected:
    void Awake() override;

private:
    void CreatePreviews();
    void OnThemeClick(ThemePreview* preview);
    void OnPurchaseComplete();
    void UpdateButtons();

    std::vector<platform::Ref<ThemePreview>> m_Previews;
};

}  // namespace tessel
