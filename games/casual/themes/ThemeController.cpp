/*
 * Keeps one controller per device and ties together the loaded themes, the player's stored
 * selection and the events that listeners use. SetCurrentTheme changes the theme in memory and
 * raises ThemeChanged; the selection is stored when SaveCurrentTheme is called, so a theme can be
 * tried without being kept.
 */
#include "games/casual/themes/ThemeController.h"

#include "games/casual/progress/UserProgress.h"
#include "games/casual/themes/ThemesCollection.h"

namespace tessel {

ThemeController& ThemeController::Instance() {
    return *Shared();
}

std::shared_ptr<ThemeController> ThemeController::Shared() {
    std::shared_ptr<ThemeController>& held = *instance;
    if (!held) {
        held.reset(new ThemeController());
    }
    return held;
}

void ThemeController::Reset() {
    // Whoever still holds the old pointer keeps the old controller, with its own events.
    instance = std::shared_ptr<ThemeController>();
}

ThemeController::ThemeController() : themes(ThemesCollection::Load()->themes) {
    const std::string& selected = UserProgress::Current().CurrentThemeId();
    for (const ThemePresetPtr& theme : themes) {
        // The match is exact: a stored "ocean" does not find "Ocean", and the first theme is
        // taken.
        if (theme->name == selected) {
            currentTheme = theme;
            return;
        }
    }
    if (!themes.empty()) {
        currentTheme = themes.front();
    }
}

void ThemeController::SetCurrentTheme(ThemePresetPtr theme) {
    currentTheme = std::move(theme);
    ThemeChanged.Invoke(currentTheme);
}

void ThemeController::SaveCurrentTheme() {
    if (currentTheme) {
        UserProgress::Current().SetCurrentThemeId(currentTheme->name);
    }
}

bool ThemeController::IsThemePurchased(const ThemePreset& theme) const {
    return UserProgress::Current().IsItemPurchased(theme.name);
}

void ThemeController::OnThemePurchased(const ThemePresetPtr& theme) {
    if (!theme) {
        return;
    }
    UserProgress::Current().OnItemPurchased(theme->name);
    ThemePurchased.Invoke(theme);
}

}  // namespace tessel
