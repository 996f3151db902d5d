#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// On the open see-all dropdown: hides the button that opened it, and closes the dropdown when a
// click lands anywhere but on the help button.
class HideOnClickAnywhere : public platform::Behaviour {
public:
    static constexpr const char* kKeepsOpenName = "HelpButton";

    platform::Ref<platform::Entity> target;
    platform::Ref<platform::Entity> seeAllButton;

    void Show();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool ClickReleased();
    void SetSeeAllButtonActive(bool active);
};

}  // namespace tessel
