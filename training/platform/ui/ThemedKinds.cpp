/*
 * Finds the image, label or input field on the component's own entity and writes the chosen theme
 * styles onto it. The lookup is made on first use and kept; while nothing is found, it is repeated
 * at the next call. An input field passes its styles on to its placeholder, its text and the image
 * beside it.
 */
#include "training/platform/ui/ThemedKinds.h"

namespace Mindloft::UI {

platform::ui::Image* ThemedImage::GetImage() {
    if (!m_Image) {
        m_Image = platform::Ref<platform::ui::Image>(GetComponent<platform::ui::Image>());
    }
    return m_Image.Get();
}

void ThemedLabel::ApplyTheme() {
    ApplyText(_textStyle, GetLabel());
    ApplyColor(_colorStyle, GetLabel());
}

platform::ui::Text* ThemedLabel::GetLabel() {
    if (!m_Label) {
        m_Label = platform::Ref<platform::ui::Text>(GetComponent<platform::ui::Text>());
    }
    return m_Label.Get();
}

void ThemedInput::ApplyTheme() {
    if (!m_Input) {
        m_Input = platform::Ref<platform::ui::InputField>(GetComponent<platform::ui::InputField>());
    }
    platform::ui::InputField* input = m_Input.Get();
    if (!input) {
        return;
    }
    // The placeholder may be another kind of graphic; the cast then gives null and only its colour
    // is themed.
    auto* placeholder = dynamic_cast<platform::ui::Text*>(input->Placeholder());
    ApplyText(_placeholderText, placeholder);
    ApplyColor(_placeholderColor, input->Placeholder());
    ApplyText(_labelText, input->TextComponent());
    ApplyColor(_labelColor, input->TextComponent());
    ApplyColor(_backgroundColor, GetComponent<platform::ui::Image>());
    ThemeManager::ThemePtr theme = CurrentTheme();
    if (!theme) {
        return;
    }
    // NotDefined gives no style here, so the field keeps its own caret colour.
    if (const ColorStyle* caret = theme->GetColor(_caretColor)) {
        input->caretColor = caret->Color();
    }
    if (const ColorStyle* selection = theme->GetColor(_selectionColor)) {
        input->selectionColor = selection->Color();
    }
}

}  // namespace Mindloft::UI
