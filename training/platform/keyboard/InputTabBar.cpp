/*
 * Keeps the button and the layout at one index switched together. A press on an unselected button
 * goes to OpenTab, which turns the current tab off before turning the new one on. CloseTab leaves
 * the index as it was, so CurrentTab still names the closed tab.
 */
#include "training/platform/keyboard/InputTabBar.h"

#include "platform/core/Entity.h"

namespace Mindloft::UI {

void InputTabBar::Awake() {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (tessel::TabBarButton* button = _buttons[i].Get()) {
            button->Index = static_cast<int32_t>(i);
            button->Pressed = [this](tessel::TabBarButton* pressed) { OnButtonPressed(pressed); };
        }
    }
}

void InputTabBar::Enable(bool enable) {
    entity()->SetActive(enable);
    if (enable) {
        OpenTab(0);
    } else {
        EnableTab(_currentTab, false);
    }
}

void InputTabBar::OpenTab(int32_t index) {
    if (_currentTab >= 0) {
        EnableTab(_currentTab, false);
    }
    _currentTab = index;
    EnableTab(index, true);
}

void InputTabBar::CloseTab() {
    EnableTab(_currentTab, false);
}

void InputTabBar::EnableTab(int32_t index, bool enable) {
    // The index is -1 until a first tab opens.
    if (index < 0) {
        return;
    }
    const auto at = static_cast<size_t>(index);
    // Button and layout are checked apart: with three buttons and two layouts, index 2 still
    // selects its button.
    if (at < _buttons.size() && _buttons[at]) {
        _buttons[at]->Select(enable);
    }
    if (at < _layouts.size() && _layouts[at]) {
        _layouts[at]->Enable(enable);
    }
}

void InputTabBar::OnButtonPressed(tessel::TabBarButton* button) {
    if (!button->IsSelected()) {
        OpenTab(button->Index);
    }
}

}  // namespace Mindloft::UI
