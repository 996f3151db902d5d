/*
 * Turns a colour type and an index into one theme colour and puts it on the graphic of the same
 * entity. ColorOf holds the whole choice and needs no component, while Start hands it to the
 * follower, which runs it for the current theme and for later ones.
 */
#include "games/casual/themes/SetThemeColor.h"

#include "platform/ui/Graphic.h"

namespace tessel {

platform::Color SetThemeColor::ColorOf(const ThemePreset& theme, ColorType type, int32_t index) {
    switch (type) {
        case ColorType::Text:
            return theme.text;
        case ColorType::Background:
            return theme.background;
        case ColorType::Field:
            return theme.fieldColor;
        case ColorType::Label:
            return ClampedColor(theme.labelColors, index);
        case ColorType::Sprite:
            return ClampedColor(theme.spriteColors, index);
        case ColorType::Empty:
            break;
    }
    // Empty ends here, and so does a number outside the enumeration.
    return theme.emptyColor;
}

void SetThemeColor::Start() {
    m_Theme.Follow(this, [this](const ThemePreset& theme) {
        if (auto* graphic = GetComponent<platform::ui::Graphic>()) {
            graphic->SetColor(ColorOf(theme, colorType, index));
        }
    });
}

void SetThemeColor::OnDestroy() {
    m_Theme.Stop();
}

}  // namespace tessel
