/*
 * Shows one language as a label and a border coloured by its state, and reports a press together
 * with its locale. A press does not mark the item; that waits for SetSelected.
 */
#include "training/platform/localization/LanguageSelectorItem.h"

#include "platform/core/Entity.h"

namespace Mindloft::UI {

// Gives an empty string when the label is unset or is no ILabelText; SetLabel then does nothing.
std::string LanguageSelectorItem::Label() const {
    auto* text = dynamic_cast<tessel::ILabelText*>(_label.Get());
    return text ? text->Text() : std::string();
}

void LanguageSelectorItem::SetLabel(const std::string& text) {
    if (auto* label = dynamic_cast<tessel::ILabelText*>(_label.Get())) {
        label->SetText(text);
    }
}

void LanguageSelectorItem::Enable(bool enable) {
    entity()->SetActive(enable);
}

void LanguageSelectorItem::SetSelected(bool selected) {
    _isSelected = selected;
    ApplyColours();
}

void LanguageSelectorItem::UI_Button_Click() {
    Selected.Invoke(this, Locale);
}

void LanguageSelectorItem::OnPointerEnter() {
    m_PointerOver = true;
    ApplyColours();
}

void LanguageSelectorItem::OnPointerExit() {
    m_PointerOver = false;
    ApplyColours();
}

void LanguageSelectorItem::OnEnable() {
    ApplyColours();
}

void LanguageSelectorItem::ApplyColours() {
    // Selection wins over hovering, so a marked item keeps "Pressed" while the pointer is over it.
    std::string style = _isSelected ? "Pressed" : (m_PointerOver ? "Hover" : "GreyDark");
    for (const auto& part : {_label, _border}) {
        if (auto* graphic = dynamic_cast<tessel::IStyledGraphic*>(part.Get())) {
            graphic->ApplyColorStyle(style);
        }
    }
}

}  // namespace Mindloft::UI
