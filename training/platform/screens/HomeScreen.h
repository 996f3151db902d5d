#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/screens/TabBar.h"

namespace tessel {

// The training programme's home after sign-in: the tab bar above the area that shows the open tab.
// Hiding it leaves the open tab open, so showing it again shows the same tab.
class HomeScreen : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Ref<tessel::TabBar> _tabBar;

    tessel::TabBar* TabBar() const { return _tabBar.Get(); }

    // Opens the tab, then shows the screen.
    void Enable(tessel::TabBar::TabType tab);
    void Enable(bool enable);
    // Every tab clears its content; the open tab stays the open one.
    void Reset();
};

}  // namespace tessel
