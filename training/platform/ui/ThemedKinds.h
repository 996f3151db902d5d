/*
 * Gives each kind of interface element a component that knows which theme styles it wears. The
 * style fields are plain settings, read whenever ApplyTheme runs; the base class runs it on
 * enabling after a missed change and on theme changes. Writing a field directly therefore shows
 * nothing until the next restyle, while SetColorStyle restyles at once.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "training/platform/ui/ThemedComponent.h"

namespace Mindloft::UI {

// A selectable whose five tint colours come from the theme.
template <class S>
class ThemedSelectable : public ThemedComponent {
public:
    ThemedColorBlock _colorBlock;

    // S has to derive from platform::ui::Selectable, since ApplyColors takes that type.
    void ApplyTheme() override { ApplyColors(&_colorBlock, Element()); }

protected:
    S* Element() {
        // Looked up on first use rather than on construction, so the selectable may be added to
        // the entity after this component.
        if (!m_Element) {
            m_Element = platform::Ref<S>(GetComponent<S>());
        }
        return m_Element.Get();
    }

private:
    platform::Ref<S> m_Element;
};

class ThemedButton : public ThemedSelectable<platform::ui::Button> {};
class ThemedScrollbar : public ThemedSelectable<platform::ui::Scrollbar> {};
class ThemedSlider : public ThemedSelectable<platform::ui::Slider> {};
class ThemedToggle : public ThemedSelectable<platform::ui::Toggle> {};

class ThemedImage : public ThemedComponent {
public:
    Enums::ColorStyleType _colorStyle = Enums::ColorStyleType::NotDefined;

    void ApplyTheme() override { ApplyColor(_colorStyle, GetImage()); }
    void SetColorStyle(Enums::ColorStyleType style) {
        _colorStyle = style;
        // Calls ApplyTheme directly, so Changed is not raised by this step. With a defined style,
        // an image present and no current theme yet, it loads the default theme.
        ApplyTheme();
    }
    platform::ui::Image* GetImage();

private:
    platform::Ref<platform::ui::Image> m_Image;
};

class ThemedLabel : public ThemedComponent {
public:
    Enums::TextStyleType _textStyle = Enums::TextStyleType::NotDefined;
    Enums::ColorStyleType _colorStyle = Enums::ColorStyleType::NotDefined;

    void ApplyTheme() override;
    void SetColorStyle(Enums::ColorStyleType style) {
        _colorStyle = style;
        ApplyTheme();
    }
    platform::ui::Text* Label() { return GetLabel(); }
    platform::ui::Text* GetLabel();

private:
    platform::Ref<platform::ui::Text> m_Label;
};

// An input field: its placeholder, its text, its background, caret and selection.
class ThemedInput : public ThemedComponent {
public:
    Enums::TextStyleType _placeholderText = Enums::TextStyleType::NotDefined;
    Enums::ColorStyleType _placeholderColor = Enums::ColorStyleType::NotDefined;
    Enums::TextStyleType _labelText = Enums::TextStyleType::NotDefined;
    Enums::ColorStyleType _labelColor = Enums::ColorStyleType::NotDefined;
    // Goes to the image on the field's own entity; without one it has no effect.
    Enums::ColorStyleType _backgroundColor = Enums::ColorStyleType::NotDefined;
    Enums::ColorStyleType _caretColor = Enums::ColorStyleType::NotDefined;
    Enums::ColorStyleType _selectionColor = Enums::ColorStyleType::NotDefined;

    void ApplyTheme() override;

private:
    platform::Ref<platform::ui::InputField> m_Input;
};

}  // namespace Mindloft::UI
