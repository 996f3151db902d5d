#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "training/platform/scenes/ScreenBase.h"

namespace Mindloft::Tessel {

// The menu's first screen: the game's title with Play, How to play, Statistics and Close.
class ScreenMain : public ScreenBase {
public:
    enum class ActionType : int32_t { Game = 0, Tutorial = 1, Profile = 2, Close = 3 };
    using OnAction = std::function<void(ScreenMain* screen, ActionType action)>;

    // Set in the scene.
    platform::Ref<platform::ui::Text> _labelTitle;
    platform::Ref<platform::ui::Button> _buttonTutorial;
    platform::Ref<platform::ui::Button> _buttonStatistics;
    // The action TestClick raises.
    int32_t m_TestButtonId = 0;

    // Single handler: setting one replaces the previous one.
    OnAction Action;

    std::string Title() const;
    void SetTitle(const std::string& title);
    void EnableTutorialButton(bool enable);
    void EnableStatisticsButton(bool enable);
    // Bound to the buttons with their action's number.
    void UI_Button_Click(int32_t action);
    void TestClick() { UI_Button_Click(m_TestButtonId); }
};

}  // namespace Mindloft::Tessel
