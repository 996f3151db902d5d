/*
 * Restyles an element when the theme changes and offers the shared steps that write a style onto
 * texts, graphics and selectables. Enabling subscribes to the theme event and disabling
 * unsubscribes, so a disabled component misses changes; the update number tells it on the next
 * enabling whether it has to catch up. Both paths meet in Apply, which calls the derived
 * ApplyTheme. The helpers change nothing for a missing element.
 */
#include "training/platform/ui/ThemedComponent.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Mindloft::UI {

using Enums::ColorStyleType;
using Enums::TextStyleType;

void ThemedComponent::OnEnable() {
    ThemeManager::ThemeChanged->Add(this, &ThemedComponent::OnThemeChanged);
    // Both numbers are 0 before the first theme, so enabling then loads none; after changes 1 and
    // 2 a component still at 0 applies once, with 2.
    if (_updateNumber != ThemeManager::UpdateNumber()) {
        Apply(ThemeManager::UpdateNumber());
    }
}

void ThemedComponent::OnDisable() {
    ThemeManager::ThemeChanged->Remove(this, &ThemedComponent::OnThemeChanged);
}

void ThemedComponent::OnThemeChanged(ThemeManager::ThemePtr, int32_t number) {
    Apply(number);
}

void ThemedComponent::Apply(int32_t number) {
    _updateNumber = number;
    ApplyTheme();
    // Last, so that listeners find the element restyled and the new number in place.
    Changed.Invoke(this);
}

void ThemedComponent::ApplyText(TextStyleType style, platform::ui::Text* text) {
    if (style == TextStyleType::NotDefined || !text) {
        return;
    }
    ThemeManager::ThemePtr theme = CurrentTheme();
    const TextStyle* textStyle = theme ? theme->GetText(style) : nullptr;
    if (!textStyle) {
        return;
    }
    if (textStyle->Font()) {
        text->SetFontName(*textStyle->Font());
    }
    text->SetFontSize(textStyle->Size());
    text->SetFontStyle(textStyle->FontStyle());
}

void ThemedComponent::ApplyColor(ColorStyleType style, platform::ui::Graphic* graphic) {
    if (style == ColorStyleType::NotDefined || !graphic) {
        return;
    }
    ThemeManager::ThemePtr theme = CurrentTheme();
    if (const ColorStyle* colorStyle = theme ? theme->GetColor(style) : nullptr) {
        graphic->SetColor(colorStyle->Color());
    }
}

void ThemedComponent::ApplyColors(const ThemedColorBlock* block, platform::ui::Selectable* selectable) {
    if (!block || !selectable) {
        return;
    }
    ThemeManager::ThemePtr theme = CurrentTheme();
    // A copy of the selectable's own colours, so the states without a style go back unchanged.
    platform::ui::ColorBlock colors = selectable->Colors();
    const std::pair<ColorStyleType, platform::Color*> slots[] = {
        {block->Default(), &colors.normalColor},    {block->Hover(), &colors.highlightedColor},
        {block->Pressed(), &colors.pressedColor},   {block->Selected(), &colors.selectedColor},
        {block->Disabled(), &colors.disabledColor},
    };
    for (const auto& [style, color] : slots) {
        if (const ColorStyle* colorStyle =
                theme && style != ColorStyleType::NotDefined ? theme->GetColor(style) : nullptr) {
            *color = colorStyle->Color();
        }
    }
    // Set whether or not a colour was replaced: a multiplier of 2 and a fade of 0.5 become 1 and
    // 0.1.
    colors.colorMultiplier = 1.0f;
    colors.fadeDuration = 0.1f;
    selectable->SetColors(colors);
    selectable->SetTransition(platform::ui::Transition::ColorTint);
}

}  // namespace Mindloft::UI
