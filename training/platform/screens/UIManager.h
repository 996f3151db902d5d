#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {
class Selectable;
class Text;
}  // namespace platform::ui

namespace Onboarding {

// The sign-in scene's style for buttons, toggles and input fields, and the action that restyles every
// such control of the loaded scenes with it (run while the scene is edited). The first manager that
// wakes is the instance; a later one destroys its own object.
class UIManager : public platform::Behaviour {
public:
    // A toggle's check mark keeps its own colour; it is known by its object's name.
    static constexpr const char* kCheckmarkName = "Checkmark";

    // Set in the scene.
    std::string textFont;  // font name; empty for the text's own
    int32_t labelFontSize = 18;
    platform::ui::SpritePtr buttonBackground;
    platform::Color buttonColor = platform::Color::White();
    platform::Color buttonHoverColor = platform::Color::White();
    platform::Color buttonPressedColor = platform::Color::White();
    platform::Color buttonSelectedColor = platform::Color::White();
    platform::Color buttonLabelColor = platform::Color::Black();
    int32_t fontSize = 18;
    bool bestFitText = false;
    platform::ui::SpritePtr inputFieldBackground;
    platform::Color IFColor = platform::Color::White();
    platform::Color IFHoverColor = platform::Color::White();
    platform::Color IFPressedColor = platform::Color::White();
    platform::Color IFSelectedColor = platform::Color::White();
    platform::Color IFTextColor = platform::Color::Black();
    platform::Color IFTextHintColor = platform::Color::Black();

    static UIManager* instance() { return s_instance.Get().Get(); }

    // Restyles every button (except the keys of the in-scene keyboard), toggle and input field of the
    // loaded scenes, hidden ones included.
    void ApplyConfiguration();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StyleButtons() const;
    void StyleToggles() const;
    void StyleInputFields() const;
    static void SetStateColors(platform::ui::Selectable* control, const platform::Color& normal,
                               const platform::Color& hover, const platform::Color& pressed,
                               const platform::Color& selected);
    void StyleLabel(platform::ui::Text* label) const;

    static inline platform::PerDevice<platform::Ref<UIManager>> s_instance;
};

}  // namespace Onboarding
