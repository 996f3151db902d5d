/*
 * Passes a toggle's value changes on as an event that names the item, and hands label, icon and
 * sounds to the shared UI helpers. The subscription lasts from Awake to OnDestroy, tied together
 * by the stored token; without a toggle, both do nothing.
 */
#include "training/platform/ui/SelectableItem.h"

#include "training/platform/ui/UIKit.h"

namespace tessel {

using Mindloft::Audio::SFX;

void SelectableItem::Awake() {
    if (platform::ui::Toggle* toggle = _toggle.Get()) {
        m_ToggleToken = toggle->onValueChanged.Add([this](bool on) { UI_OnValueChanged(on); }, this);
    }
}

void SelectableItem::OnDestroy() {
    if (platform::ui::Toggle* toggle = _toggle.Get()) {
        // The callback captures this item, so it must not stay registered after the item is gone.
        toggle->onValueChanged.Remove(m_ToggleToken);
    }
}

void SelectableItem::SetLabel(const std::string& text) {
    Mindloft::UI::ShowText(_label.Get(), text);
}

void SelectableItem::SetIcon(platform::ui::SpritePtr sprite) {
    Mindloft::UI::ShowSprite(_icon.Get(), std::move(sprite));
}

void SelectableItem::Toggle(bool on) {
    if (platform::ui::Toggle* toggle = _toggle.Get()) {
        toggle->SetIsOn(on);
    }
}

void SelectableItem::UI_OnValueChanged(bool selected) {
    ValueChanged.Invoke(this, selected);
}

void SelectableItem::OnPointerEnter(platform::events::PointerEventData&) {
    Mindloft::UI::PlayUISound(SFX::UI::Hover);
}

void SelectableItem::OnPointerDown(platform::events::PointerEventData&) {
    Mindloft::UI::PlayUISound(SFX::UI::Click);
}

}  // namespace tessel
