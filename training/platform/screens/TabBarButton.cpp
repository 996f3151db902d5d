/*
 * Keeps a tab button's colours in line with its theme and selected state. Start and theme changes
 * go through UpdateButton, which repeats Select with the current state; Select rebuilds the
 * colours from the scene's, then the theme's, then the selection. Pointer events recolour only the
 * label.
 */
#include "training/platform/screens/TabBarButton.h"

#include "platform/core/Entity.h"

namespace tessel {

void TabBarButton::Awake() {
    if (_themedButton) {
        _themedButton->Changed.Add(this, &TabBarButton::OnThemeChanged);
    }
}

void TabBarButton::Start() {
    UpdateButton();
}

void TabBarButton::OnDestroy() {
    if (_themedButton) {
        _themedButton->Changed.Remove(this, &TabBarButton::OnThemeChanged);
    }
}

void TabBarButton::OnThemeChanged(Mindloft::UI::ThemedComponent*) {
    UpdateButton();
}

void TabBarButton::UpdateButton() {
    if (_button) {
        _colors = _button->Colors();
    }
    Select(m_IsSelected);
}

void TabBarButton::Select(bool select) {
    RestoreBaseColors();
    if (_themedButton) {
        _themedButton->ApplyTheme();
    }
    if (_button) {
        // Read after the theme and before the swap, so _colors never holds a swapped normal
        // colour.
        _colors = _button->Colors();
    }
    m_IsSelected = select;
    if (_button) {
        platform::ui::ColorBlock shown = _colors;
        if (select) {
            shown.normalColor = _colors.selectedColor;
        }
        _button->SetColors(shown);
    }
    SetLabelColor(RestingLabelColor());
}

// The theme restores only the colours it defines; the others come back from the button's own colours
// as the scene gave them, so a deselected button never keeps its selected colour at rest.
void TabBarButton::RestoreBaseColors() {
    if (!_button) {
        return;
    }
    // Taken once, before this class first sets colours; a later copy could already contain the
    // selected colour.
    if (!m_BaseColors) {
        m_BaseColors = _button->Colors();
    }
    _button->SetColors(*m_BaseColors);
}

platform::Color TabBarButton::RestingLabelColor() const {
    // With white as normal and blue as selected, a selected button rests blue with a white label,
    // an unselected one white with a blue label.
    return m_IsSelected ? _colors.normalColor : _colors.selectedColor;
}

void TabBarButton::Enable(bool enable) {
    entity()->SetActive(enable);
}

void TabBarButton::UI_Button_Click() {
    if (Pressed) {
        Pressed(this);
    }
}

void TabBarButton::SetLabelColor(const platform::Color& color) {
    if (_labelButton) {
        _labelButton->SetColor(color);
    }
}

void TabBarButton::SetImageColor(const platform::Color& color) {
    if (_imageButton) {
        _imageButton->SetColor(color);
    }
}

void TabBarButton::OnPointerEnter(platform::events::PointerEventData&) {
    SetLabelColor(_colors.normalColor);
}

void TabBarButton::OnPointerExit(platform::events::PointerEventData&) {
    SetLabelColor(RestingLabelColor());
}

}  // namespace tessel
