#pragma once

#include <cstdint>
#include <functional>

#include "training/platform/scenes/ScreenBase.h"

namespace Mindloft::Tessel {

// Shown while the game is paused: Resume or Quit.
class ScreenPause : public ScreenBase {
public:
    enum class ActionType : int32_t { Resume = 0, Quit = 1 };
    using OnAction = std::function<void(ScreenPause* screen, ActionType action)>;

    // Single handler: setting one replaces the previous one.
    OnAction Action;

    // Raises Action, then hides the screen.
    void UI_Button_Click(int32_t action);
};

}  // namespace Mindloft::Tessel
