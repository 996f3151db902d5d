/*
 * Builds a tile per theme and decides which theme is shown, which is kept and which button is
 * offered. A tile click makes its theme current, and UpdateButtons then either records it as
 * lastAvailableTheme and shows the play button, or hands its price to the unlock button. A
 * finished purchase comes back through UpdateButtons as well.
 */
#include "games/casual/themes/ThemePanel.h"

#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void ThemePanel::Awake() {
    Panel::Awake();
    CreatePreviews();
    if (monetizeButton) {
        monetizeButton->PurchaseComplete.Add(this, &ThemePanel::OnPurchaseComplete);
    }
    UpdateButtons();
}

void ThemePanel::CreatePreviews() {
    for (const ThemePresetPtr& theme : ThemeController::Instance().GetThemes()) {
        platform::Entity* created = platform::Instantiate(themePreviewPrefab, themePreviewParent.Get());
        auto* preview = created ? created->GetComponent<ThemePreview>() : nullptr;
        if (!preview) {
            platform::Log::Error("The theme preview template " + themePreviewPrefab + " has no ThemePreview");
            // The template is the same for each theme, so the first failure ends the loop instead
            // of logging the same error again.
            return;
        }
        created->SetName(theme->name);
        preview->SetTheme(theme);
        preview->Click.Add(this, &ThemePanel::OnThemeClick);
        m_Previews.emplace_back(preview);
    }
}

void ThemePanel::Show() {
    UpdateButtons();
    Panel::Show();
}

void ThemePanel::Hide() {
    ThemeController& themes = ThemeController::Instance();
    // Restoring has to come before saving, because SaveCurrentTheme stores whatever theme is
    // current.
    if (lastAvailableTheme) {
        themes.SetCurrentTheme(lastAvailableTheme);
    }
    themes.SaveCurrentTheme();
    Panel::Hide();
}

void ThemePanel::OnThemeClick(ThemePreview* preview) {
    if (!preview || !preview->Theme()) {
        return;
    }
    ThemeController::Instance().SetCurrentTheme(preview->Theme());
    UpdateButtons();
}

void ThemePanel::OnPurchaseComplete() {
    ThemeController& themes = ThemeController::Instance();
    // The purchase event carries no item, so the current theme is taken as the bought one.
    themes.OnThemePurchased(themes.CurrentTheme());
    lastAvailableTheme = themes.CurrentTheme();
    UpdateButtons();
}

void ThemePanel::UpdateButtons() {
    if (playButton) {
        // Both buttons start hidden, so an early return below leaves no stale one showing.
        playButton->SetActive(false);
    }
    if (monetizeButton) {
        monetizeButton->entity()->SetActive(false);
    }
    const ThemePresetPtr& theme = ThemeController::Instance().CurrentTheme();
    if (!theme) {
        return;
    }
    if (theme->price.value != 0 && !ThemeController::Instance().IsThemePurchased(*theme)) {
        if (!monetizeButton) {
            return;
        }
        // Stored progress that covers the price completes the purchase inside SetPrice, and that
        // updates the buttons again: then the play button is what shows.
        monetizeButton->SetPrice(theme->name, theme->price.type, theme->price.value);
        if (!ThemeController::Instance().IsThemePurchased(*theme)) {
            monetizeButton->entity()->SetActive(true);
        }
        return;
    }
    lastAvailableTheme = theme;
    if (playButton) {
        playButton->SetActive(true);
    }
}

}  // namespace tessel
