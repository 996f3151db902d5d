#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace tessel {

class TabButton;

// A strip of tabs with one page each: the selected tab shows its page (the page at the tab's sibling
// index) and its active look; a hovered tab shows the hover look unless it is the selected one.
class TabGroup : public platform::Behaviour {
public:
    std::vector<platform::Ref<TabButton>> tabButtons;
    std::shared_ptr<platform::Material> tabIdelMat;
    std::shared_ptr<platform::Material> tabHoverMat;
    std::shared_ptr<platform::Material> tabActiveMat;
    platform::Ref<TabButton> selectedTab;
    std::vector<platform::Ref<platform::Entity>> objectToSwap;

    void Subscribe(TabButton* button);
    void OnTabEnter(TabButton* button);
    void OnTabExit(TabButton* button);
    void OnTabSelected(TabButton* button);
    void ResetTabs();
};

}  // namespace tessel
