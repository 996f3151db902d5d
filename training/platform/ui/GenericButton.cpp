/*
 * Gives a button its hover and click sounds, icon colours and selected look. Pointer events drive
 * the icon and the Hovered event, with enabling and pointer exit sharing one reset. Selection is
 * separate and colours the button's target graphic, not the icon.
 */
#include "training/platform/ui/GenericButton.h"

#include "training/platform/ui/UIKit.h"

namespace Mindloft::UI {

using Audio::SFX;

void GenericButton::EnableInteraction(bool enable) {
    if (platform::ui::Button* button = _button.Get()) {
        button->SetInteractable(enable);
    }
}

void GenericButton::SetIcon(platform::ui::SpritePtr sprite) {
    ShowSprite(_icon.Get(), std::move(sprite));
}

void GenericButton::SetLabel(const std::string& text) {
    ShowText(_label.Get(), text);
}

void GenericButton::SetIsSelected(bool selected) {
    // Stored even when there is no button or graphic to colour.
    _selected = selected;
    platform::ui::Button* button = _button.Get();
    if (platform::ui::Graphic* target = button ? button->TargetGraphic() : nullptr) {
        target->SetColor(selected ? button->Colors().selectedColor : button->Colors().normalColor);
    }
}

void GenericButton::OnEnable() {
    // A button disabled while hovered comes back unhovered. Listeners therefore get Hovered with
    // false on each enable, even without a true before it.
    Exit();
}

void GenericButton::OnPointerEnter(platform::events::PointerEventData&) {
    PlayUISound(SFX::UI::Hover);
    ColorIcon(false);
    m_IsHovered = true;
    Hovered.Invoke(this, true);
}

void GenericButton::OnPointerExit(platform::events::PointerEventData&) {
    Exit();
}

void GenericButton::OnPointerDown(platform::events::PointerEventData&) {
    PlayUISound(SFX::UI::Click);
    ColorIcon(false);
}

void GenericButton::OnPointerUp(platform::events::PointerEventData&) {
    // Letting go does not end the hover, so m_IsHovered stays as it is.
    ColorIcon(true);
}

void GenericButton::Exit() {
    ColorIcon(true);
    m_IsHovered = false;
    Hovered.Invoke(this, false);
}

void GenericButton::ColorIcon(bool highlighted) {
    platform::ui::Image* icon = _icon.Get();
    platform::ui::Button* button = _button.Get();
    if (icon && button) {
        // Callers pass true for the resting icon and false for a hovered or pressed one.
        icon->SetColor(highlighted ? button->Colors().highlightedColor : button->Colors().normalColor);
    }
}

}  // namespace Mindloft::UI
