/*
 * Pushes one set of sprites, fonts and colours onto the controls found in the loaded scenes.
 * ApplyConfiguration makes one pass per kind of control; each pass searches for its controls
 * afresh and writes straight to them, so controls added later stay unstyled until it runs again.
 * The passes share SetStateColors for the interaction colours, and the button and toggle passes
 * share StyleLabel for captions. Awake and OnDestroy only maintain the per-device instance, which
 * the styling doesn't use.
 */
#include "training/platform/screens/UIManager.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "training/platform/keyboard/KeyboardKey.h"

namespace Onboarding {

namespace ui = platform::ui;

void UIManager::Awake() {
    // The early return leaves the slot pointing at the manager that already holds it.
    if (s_instance.Get()) {
        platform::Destroy(entity());
        return;
    }
    s_instance = platform::Ref<UIManager>(this);
}

void UIManager::OnDestroy() {
    // Only the registered manager may empty the slot; a duplicate going away must leave the first
    // one's registration intact.
    if (s_instance.Get().Get() == this) {
        s_instance = platform::Ref<UIManager>();
    }
}

void UIManager::ApplyConfiguration() {
    StyleButtons();
    StyleToggles();
    StyleInputFields();
}

void UIManager::StyleButtons() const {
    for (ui::Button* button : platform::FindAll<ui::Button>(true)) {
        platform::Entity* object = button->entity();
        // Skipped before anything is written, so a keyboard key keeps its sprite, state colours
        // and label.
        if (object->GetComponent<Mindloft::UI::KeyboardKey>()) {
            continue;
        }
        if (auto* image = object->GetComponent<ui::Image>()) {
            image->SetSprite(buttonBackground);
        }
        SetStateColors(button, buttonColor, buttonHoverColor, buttonPressedColor, buttonSelectedColor);
        for (platform::Entity* child : object->Children()) {
            // StyleLabel ignores null, so children without a text pass through unchanged.
            StyleLabel(child->GetComponent<ui::Text>());
        }
    }
}

void UIManager::StyleToggles() const {
    for (ui::Toggle* toggle : platform::FindAll<ui::Toggle>(true)) {
        // The cast gives null for a missing graphic or one that isn't an image; the state colours
        // are still set.
        if (auto* background = dynamic_cast<ui::Image*>(toggle->TargetGraphic())) {
            background->SetSprite(buttonBackground);
        }
        SetStateColors(toggle, buttonColor, buttonHoverColor, buttonPressedColor, buttonSelectedColor);
        for (platform::Entity* child : toggle->entity()->Children()) {
            // Text is tested first, so a child with both a text and an image gets only the label
            // style.
            if (auto* label = child->GetComponent<ui::Text>()) {
                StyleLabel(label);
            } else if (auto* image = child->GetComponent<ui::Image>();
                       image && child->Name() != kCheckmarkName) {
                image->SetColor(buttonLabelColor);
            }
        }
    }
}

void UIManager::StyleInputFields() const {
    for (ui::InputField* field : platform::FindAll<ui::InputField>(true)) {
        if (auto* image = field->entity()->GetComponent<ui::Image>()) {
            image->SetSprite(inputFieldBackground);
        }
        SetStateColors(field, IFColor, IFHoverColor, IFPressedColor, IFSelectedColor);
        if (ui::Text* text = field->TextComponent()) {
            text->SetFontName(textFont);
            text->SetFontSize(fontSize);
            text->SetBestFit(bestFitText);
            text->SetColor(IFTextColor);
        }
        // A placeholder can be any graphic: a text takes font and colour, another kind only the
        // colour, and null matches neither branch.
        if (auto* placeholder = dynamic_cast<ui::Text*>(field->Placeholder())) {
            placeholder->SetFontName(textFont);
            placeholder->SetFontSize(fontSize);
            placeholder->SetBestFit(bestFitText);
            placeholder->SetColor(IFTextHintColor);
        } else if (ui::Graphic* hint = field->Placeholder()) {
            hint->SetColor(IFTextHintColor);
        }
    }
}

void UIManager::SetStateColors(ui::Selectable* control, const platform::Color& normal,
                               const platform::Color& hover, const platform::Color& pressed,
                               const platform::Color& selected) {
    // Starts from the control's own block so that the members not assigned here keep their values.
    ui::ColorBlock colors = control->Colors();
    colors.normalColor = normal;
    colors.highlightedColor = hover;
    colors.pressedColor = pressed;
    colors.selectedColor = selected;
    control->SetColors(colors);
}

void UIManager::StyleLabel(ui::Text* label) const {
    if (label) {
        label->SetFontName(textFont);
        label->SetFontSize(labelFontSize);
        label->SetColor(buttonLabelColor);
    }
}

}  // namespace Onboarding
