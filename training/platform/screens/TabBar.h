#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/screens/Tab.h"
#include "training/platform/screens/TabBarButton.h"

namespace platform {
class Entity;
}

namespace tessel {

// The home screen's bar of tab buttons and the tab panels it switches between: one tab is open at a
// time, and opening a tab (also the open one) closes the open one first, so the new one loads afresh.
class TabBar : public platform::Behaviour {
public:
    enum class TabType : int32_t { DailyWorkout = 0, Games = 1, Profile = 2, Options = 3 };

    // Set in the scene; both arrays are indexed by TabType.
    platform::Ref<platform::Entity> _tabsRoot;
    std::vector<platform::Ref<Tab>> _tabs;
    std::vector<platform::Ref<TabBarButton>> _buttons;

    bool IsEnabled() const;
    // Shows or hides the tabs' root and the bar.
    void Enable(bool enable);
    // Shows or hides only the tab's button; the tab can still be opened.
    void EnableTab(TabType tab, bool enable);
    void OpenTab(TabType tab);
    void Reset();

    // The open tab, -1 before any was opened.
    int32_t CurrentTab() const { return _currentTab; }
    Tab* GetTab(TabType tab) const;
    TabBarButton* GetButton(TabType tab) const;

protected:
    void Awake() override;

private:
    void OnButtonPressed(TabBarButton* button);
    Tab* TabAt(int32_t index) const;
    TabBarButton* ButtonAt(int32_t index) const;

    int32_t _currentTab = -1;
};

}  // namespace tessel
