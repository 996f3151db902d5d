/*
 * Shows one candidate button by tinting its image from the button's own colour block, and
 * announces the button's text when it is clicked. Awake takes the colours and hooks the click, the
 * pointer handlers then choose among those colours through Show, and a click ends in Selected,
 * which the owning list listens to.
 */
#include "training/platform/keyboard/InputChar.h"

#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/audio/SFX.h"
#include "training/platform/ui/UIKit.h"

namespace Mindloft::UI {

using Audio::SFX;

void InputChar::Awake() {
    if (!_buttonImage) {
        _buttonImage = platform::Ref<platform::ui::Image>(GetComponent<platform::ui::Image>());
    }
    if (auto* button = GetComponent<platform::ui::Button>()) {
        // The colours are copied because Show needs them once the button's own transition is off;
        // with both active, two parties would tint the same image.
        _colors = button->Colors();
        button->SetTransition(platform::ui::Transition::None);
        button->onClick.Add([this] { Button_Click(); }, this);
    }
    Show(_colors.normalColor);
}

void InputChar::OnEnable() {
    // An item hidden while highlighted or pressed would otherwise come back in that colour when
    // reused.
    Show(_colors.normalColor);
}

void InputChar::Show(const platform::Color& color) {
    if (platform::ui::Image* image = _buttonImage.Get()) {
        image->SetColor(color);
    }
}

std::string InputChar::Label() const {
    return _label ? _label->GetText() : std::string();
}

void InputChar::SetLabel(const std::string& text) {
    if (_label) {
        _label->SetText(text);
    }
}

glm::vec2 InputChar::Size() const {
    const auto* rect = GetComponent<platform::ui::RectTransform>();
    // Without a rectangle the size is zero, which the grid turns into a single column.
    return rect ? rect->Size() : glm::vec2(0.0f);
}

void InputChar::Button_Click() {
    PlayUISound(SFX::UI::Click);
    // The label is read at click time, so a reused button reports its current character.
    Selected.Invoke(this, Label());
}

void InputChar::OnPointerEnter(platform::events::PointerEventData&) {
    Show(_colors.highlightedColor);
    PlayUISound(SFX::UI::Hover);
}

void InputChar::OnPointerExit(platform::events::PointerEventData&) {
    Show(_colors.normalColor);
}

void InputChar::OnPointerDown(platform::events::PointerEventData&) {
    Show(_colors.pressedColor);
}

void InputChar::OnPointerUp(platform::events::PointerEventData&) {
    Show(_colors.normalColor);
}

}  // namespace Mindloft::UI
