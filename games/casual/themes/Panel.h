#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace tessel {

// A panel opened and closed by a toggle: the toggle switched on shows the panel's body, switched off
// hides it, and any of the hide buttons switches the toggle off.
class Panel : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Toggle> showToggle;
    std::vector<platform::Ref<platform::ui::Button>> hideButtons;
    platform::Ref<platform::Entity> content;

    virtual void Show();
    virtual void Hide();

protected:
    void Awake() override;

private:
    void OnToggle(bool on);
    void SwitchOff();
};

}  // namespace tessel
