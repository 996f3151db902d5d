#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "training/platform/ui/ThemedKinds.h"

namespace tessel {

// One button of a tab bar. It shows its selected state by swapping colours: a selected button rests in
// its selected colour, and the label takes the other of the two colours so that it stands out in both
// states (and the normal colour while the pointer is over an unselected button).
class TabBarButton : public platform::Behaviour,
                     public platform::events::PointerEnterHandler,
                     public platform::events::PointerExitHandler {
public:
    using OnPressed = std::function<void(TabBarButton* button)>;

    // Set in the scene; the label and the image may be absent.
    platform::Ref<platform::ui::Button> _button;
    platform::Ref<platform::ui::Text> _labelButton;
    platform::Ref<platform::ui::Image> _imageButton;
    platform::Ref<Mindloft::UI::ThemedButton> _themedButton;

    // Single handler: setting one replaces the previous one.
    OnPressed Pressed;
    // The position in the bar, set by the bar.
    int32_t Index = 0;

    platform::ui::Button* Component() const { return _button.Get(); }
    bool IsSelected() const { return m_IsSelected; }
    // The button's colours as the theme gives them, before the selected state is applied.
    const platform::ui::ColorBlock& Colors() const { return _colors; }

    void Select(bool select);
    void Enable(bool enable);
    void UI_Button_Click();
    void SetLabelColor(const platform::Color& color);
    void SetImageColor(const platform::Color& color);

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateButton();
    void OnThemeChanged(Mindloft::UI::ThemedComponent* themed);
    void RestoreBaseColors();
    platform::Color RestingLabelColor() const;

    platform::ui::ColorBlock _colors;
    bool m_IsSelected = false;
    std::optional<platform::ui::ColorBlock> m_BaseColors;
};

}  // namespace tessel
