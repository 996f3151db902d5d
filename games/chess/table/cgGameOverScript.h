#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace tessel {

// The chess kit's game-over panel: a result text and two buttons that run the actions it was given.
class cgGameOverScript : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> displayText;
    platform::Ref<platform::ui::Button> ResetButton;
    platform::Ref<platform::ui::Button> MainMenuButton;
    std::function<void()> _resetBoard;
    std::function<void()> _mainMenu;

    void initialize(const std::string& text, std::function<void()> resetBoard,
                    std::function<void()> mainMenu);
    void ResetBoard();
    void MainMenu();
};

}  // namespace tessel
