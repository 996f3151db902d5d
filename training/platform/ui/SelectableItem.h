#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tessel {

// A toggle item of a selection list (a mood, an answer): label, icon, an id its owner gives it, and
// the UI sounds on hover and press.
class SelectableItem : public platform::Behaviour,
                       public platform::events::PointerEnterHandler,
                       public platform::events::PointerDownHandler {
public:
    platform::Ref<platform::ui::Toggle> _toggle;
    platform::Ref<platform::ui::Text> _label;
    platform::Ref<platform::ui::Image> _icon;
    // (item, selected)
    platform::Event<SelectableItem*, bool> ValueChanged;

    platform::ui::Toggle* Component() const { return _toggle.Get(); }
    int32_t Id() const { return m_Id; }
    void SetId(int32_t id) { m_Id = id; }
    void SetLabel(const std::string& text);
    void SetIcon(platform::ui::SpritePtr sprite);
    // Sets the toggle's state; it notifies when the state changed.
    void Toggle(bool on);
    void UI_OnValueChanged(bool selected);

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerDown(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int32_t m_Id = 0;
    platform::EventToken m_ToggleToken = 0;
};

}  // namespace tessel
