#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/keyboard/InputLayout.h"
#include "training/platform/screens/TabBarButton.h"

namespace Mindloft::UI {

// The tabs of the expanded candidates: button i shows layout i; one tab is on at a time.
class InputTabBar : public platform::Behaviour {
public:
    // Set in the scene, in the same order.
    std::vector<platform::Ref<tessel::TabBarButton>> _buttons;
    std::vector<platform::Ref<InputLayout>> _layouts;

    // Shown, it opens the first tab; hidden, it turns the current tab off and remembers which it was.
    void Enable(bool enable);
    void OpenTab(int32_t index);
    void CloseTab();
    void EnableTab(int32_t index, bool enable);
    int32_t CurrentTab() const { return _currentTab; }

protected:
    void Awake() override;

private:
    void OnButtonPressed(tessel::TabBarButton* button);

    int32_t _currentTab = -1;
};

}  // namespace Mindloft::UI
