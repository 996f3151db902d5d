#pragma once

#include "platform/ui/Dropdown.h"

namespace tessel {

// The home room's dropdown: its list and blocker answer the pointer kit's laser and reticle, closing
// it holds the TV's panels open a moment (the list closes over them), and the closed list lingers a
// moment of real time before it goes, without a fade.
class TesselDropdown : public platform::ui::Dropdown {
public:
    static constexpr float kTvPanelsBlockSeconds = 0.2f;
    static constexpr float kListLingerSeconds = 0.15f;

protected:
    void AddRaycaster(platform::Entity* canvasEntity) override;
    void DestroyDropdownList(platform::Entity* list) override;
};

}  // namespace tessel
