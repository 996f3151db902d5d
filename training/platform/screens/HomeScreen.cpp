/*
 * Shows, hides and resets the home screen through its tab bar, opening a requested tab first, and
 * copes without a bar.
 */
#include "training/platform/screens/HomeScreen.h"

#include "platform/core/Entity.h"

namespace tessel {

void HomeScreen::Enable(tessel::TabBar::TabType tab) {
    if (_tabBar) {
        _tabBar->OpenTab(tab);
    }
    Enable(true);
}

void HomeScreen::Enable(bool enable) {
    if (_tabBar) {
        _tabBar->Enable(enable);
    }
    entity()->SetActive(enable);
}

void HomeScreen::Reset() {
    if (_tabBar) {
        _tabBar->Reset();
    }
}

}  // namespace tessel
