#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace tessel {

// A button's usable look: switching it on or off also tints its icon.
class ButtonInteractableController : public platform::Behaviour {
public:
    platform::Color InteractableColor = platform::Color::Black();
    platform::Color NotInteractableColor = platform::Color::Grey();
    platform::Ref<platform::ui::Image> IconImage;

    virtual void SetInteractable(bool interactable);

protected:
    // The button on the same object, found once.
    platform::ui::Button* MyButton();
    void TintIcon(const platform::Color& color);

private:
    platform::Ref<platform::ui::Button> myButton;
};

}  // namespace tessel
