/*
 * Switches between tab panels and keeps the buttons in step with them. Awake numbers the buttons
 * and takes over their Pressed handlers; a press then goes through OnButtonPressed to OpenTab,
 * which code can also call directly. The button and panel of a tab share one index, and a missing
 * one is skipped.
 */
#include "training/platform/screens/TabBar.h"

#include "platform/core/Entity.h"

namespace tessel {

void TabBar::Awake() {
    platform::Ref<TabBar> self(this);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (TabBarButton* button = _buttons[i].Get()) {
            button->Pressed = [self](TabBarButton* pressed) {
                if (self) {
                    self->OnButtonPressed(pressed);
                }
            };
            // The position doubles as the TabType: the button at 2 opens Profile.
            button->Index = static_cast<int32_t>(i);
        }
    }
}

bool TabBar::IsEnabled() const {
    return entity()->ActiveInHierarchy();
}

void TabBar::Enable(bool enable) {
    if (_tabsRoot) {
        _tabsRoot->SetActive(enable);
    }
    entity()->SetActive(enable);
}

void TabBar::EnableTab(TabType tab, bool enable) {
    if (TabBarButton* button = GetButton(tab)) {
        button->Enable(enable);
    }
}

void TabBar::OnButtonPressed(TabBarButton* button) {
    // Pressing the selected button does nothing; only a direct OpenTab call reloads the open tab.
    if (button && !button->IsSelected()) {
        OpenTab(static_cast<TabType>(button->Index));
    }
}

void TabBar::OpenTab(TabType tab) {
    if (!IsEnabled()) {
        Enable(true);
    }
    if (_currentTab >= 0) {
        if (TabBarButton* button = ButtonAt(_currentTab)) {
            button->Select(false);
        }
        if (Tab* open = TabAt(_currentTab)) {
            open->Enable(false);
        }
    }
    // Set before the panel is enabled, so CurrentTab already gives the new tab while it starts
    // loading.
    _currentTab = static_cast<int32_t>(tab);
    if (TabBarButton* button = ButtonAt(_currentTab)) {
        button->Select(true);
    }
    if (Tab* opened = TabAt(_currentTab)) {
        opened->Enable(true);
    }
}

void TabBar::Reset() {
    for (auto& tab : _tabs) {
        if (tab) {
            tab->Reset();
        }
    }
}

Tab* TabBar::GetTab(TabType tab) const {
    return TabAt(static_cast<int32_t>(tab));
}

TabBarButton* TabBar::GetButton(TabType tab) const {
    return ButtonAt(static_cast<int32_t>(tab));
}

// Gives null for -1, for an index past the end and for an empty reference, so callers test only
// the pointer.
Tab* TabBar::TabAt(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(_tabs.size()) ? _tabs[static_cast<size_t>(index)].Get()
                                                                    : nullptr;
}

TabBarButton* TabBar::ButtonAt(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(_buttons.size())
               ? _buttons[static_cast<size_t>(index)].Get()
               : nullptr;
}

}  // namespace tessel
