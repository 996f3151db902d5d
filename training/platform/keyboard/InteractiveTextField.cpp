#include "training/platform/keyboard/InteractiveTextField.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "training/platform/keyboard/KeyboardManager.h"

namespace Mindloft::UI {

using ContentType = platform::ui::InputField::ContentType;

void InteractiveTextField::Awake() {
    _keyboardManager = platform::Ref<KeyboardManager>(platform::FindFirst<KeyboardManager>());
}

platform::ui::InputField* InteractiveTextField::InputField() const {
    if (!_inputField) {
        _inputField =
            platform::Ref<platform::ui::InputField>(entity()->GetComponent<platform::ui::InputField>());
    }
    return _inputField.Get();
}

std::string InteractiveTextField::Text() const {
    platform::ui::InputField* input = InputField();
    return input ? input->GetText() : std::string();
}

void InteractiveTextField::SetText(const std::string& text) {
    if (platform::ui::InputField* input = InputField()) {
        input->SetText(text);
    }
}

void InteractiveTextField::Select() {
    if (!_keyboardManager) {
        _keyboardManager = platform::Ref<KeyboardManager>(platform::FindFirst<KeyboardManager>());
    }
    if (KeyboardManager* manager = _keyboardManager.Get()) {
        manager->Open(this);
    }
}

void InteractiveTextField::HideInput() {
    if (platform::ui::InputField* input = InputField()) {
        input->SetContentType(ContentType::Password);
        input->ForceLabelUpdate();
    }
}

void InteractiveTextField::RevealInput() {
    if (platform::ui::InputField* input = InputField()) {
        const bool masked = input->GetContentType() == ContentType::Password;
        input->SetContentType(masked ? ContentType::Standard : ContentType::Password);
        input->ForceLabelUpdate();
    }
}

void InteractiveTextField::OnPointerDown(platform::events::PointerEventData&) {
    Select();
}

}  // namespace Mindloft::UI
