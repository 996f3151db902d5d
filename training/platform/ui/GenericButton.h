#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Mindloft::UI {

// A button with an optional icon and label. At rest the icon shows the button's highlighted colour,
// while the pointer is over or pressing it the normal colour; hovering and pressing play the UI
// sounds.
class GenericButton : public platform::Behaviour,
                      public platform::events::PointerEnterHandler,
                      public platform::events::PointerExitHandler,
                      public platform::events::PointerDownHandler,
                      public platform::events::PointerUpHandler {
public:
    platform::Ref<platform::ui::Button> _button;
    platform::Ref<platform::ui::Image> _icon;
    platform::Ref<platform::ui::Text> _label;
    // (button, hovered)
    platform::Event<GenericButton*, bool> Hovered;

    platform::ui::Button* Component() const { return _button.Get(); }
    bool IsEnabled() const { return entity()->ActiveInHierarchy(); }
    void Enable(bool enable) { entity()->SetActive(enable); }
    void EnableInteraction(bool enable);
    // Shows the icon exactly when a sprite is given.
    void SetIcon(platform::ui::SpritePtr sprite);
    // Shows the label exactly when the text is not empty.
    void SetLabel(const std::string& text);
    bool IsHovered() const { return m_IsHovered; }
    bool IsSelected() const { return _selected; }
    void SetIsSelected(bool selected);

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void OnPointerUp(platform::events::PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void ColorIcon(bool highlighted);
    void Exit();

    bool m_IsHovered = false;
    bool _selected = false;
};

}  // namespace Mindloft::UI
