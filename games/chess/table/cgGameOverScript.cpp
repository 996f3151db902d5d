/*
 * Shows the result text and keeps the two actions behind the buttons; each initialize replaces
 * both, and an empty action makes its method do nothing.
 */
#include "games/chess/table/cgGameOverScript.h"

#include "platform/ui/Text.h"

namespace tessel {

void cgGameOverScript::initialize(const std::string& text, std::function<void()> resetBoard,
                                  std::function<void()> mainMenu) {
    if (displayText) {
        displayText->SetText(text);
    }
    _resetBoard = std::move(resetBoard);
    _mainMenu = std::move(mainMenu);
}

void cgGameOverScript::ResetBoard() {
    if (_resetBoard) {
        _resetBoard();
    }
}

void cgGameOverScript::MainMenu() {
    if (_mainMenu) {
        _mainMenu();
    }
}

}  // namespace tessel
