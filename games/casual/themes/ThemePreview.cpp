/*
 * Redraws the whole tile in Refresh from three sources: its own theme, the stored purchase
 * progress and the controller's current theme. SetTheme, enabling, starting and the controller's
 * two events all lead there, so no caller updates a single part. The click is only passed on;
 * making the theme current is left to the listener.
 */
#include "games/casual/themes/ThemePreview.h"

#include <string>

#include "games/casual/progress/UserProgress.h"

namespace tessel {

bool ThemePreview::IsUnlocked(const ThemePreset& theme) {
    return theme.price.value < 1 || ThemeController::Instance().IsThemePurchased(theme);
}

void ThemePreview::Awake() {
    if (button) {
        button->onClick.Add(this, &ThemePreview::OnClick);
    }
}

void ThemePreview::Start() {
    Refresh();
    auto refresh = [this](const ThemePresetPtr&) { Refresh(); };
    m_Changed.Listen(ThemeController::Shared(), &ThemeController::ThemeChanged, refresh, this);
    m_Purchased.Listen(ThemeController::Shared(), &ThemeController::ThemePurchased, refresh, this);
}

void ThemePreview::OnEnable() {
    Refresh();
}

void ThemePreview::SetTheme(ThemePresetPtr value) {
    theme = std::move(value);
    Refresh();
}

void ThemePreview::OnClick() {
    Click.Invoke(this);
}

void ThemePreview::Refresh() {
    // A tile can be enabled before SetTheme has given it a theme; nothing is drawn then.
    if (!theme) {
        return;
    }
    for (size_t i = 0; i < bricks.size(); ++i) {
        if (bricks[i]) {
            // Bricks beyond the end of the colour list take its last colour.
            bricks[i]->SetColor(ClampedColor(theme->spriteColors, static_cast<int32_t>(i)));
        }
    }
    for (const auto& image : background) {
        if (image) {
            image->SetColor(theme->fieldColor);
        }
    }
    if (themeName) {
        themeName->SetText(theme->name);
    }
    const bool unlocked = IsUnlocked(*theme);
    if (price) {
        price->SetColor(theme->text);
        const int32_t left =
            theme->price.value - UserProgress::Current().GetItemPurchaseProgress(theme->name);
        // A locked theme priced 3 with a progress of 1 reads "2".
        price->SetText(unlocked ? std::string() : std::to_string(left));
    }
    if (ads) {
        ads->SetColor(theme->text);
        ads->entity()->SetActive(!unlocked && theme->price.type == PriceType::Ads);
    }
    // Compares pointers, not names: the tile is marked only if it holds the very preset the
    // controller holds.
    const bool current = ThemeController::Instance().CurrentTheme() == theme;
    for (const auto& mark : checkMarks) {
        if (mark) {
            mark->SetActive(current);
        }
    }
}

void ThemePreview::OnDestroy() {
    m_Changed.Cancel();
    m_Purchased.Cancel();
}

}  // namespace tessel
