/*
 * Turns the button presses of four screens into either a change of screen or an action for the
 * canvas's owner. The menu and statistics handlers are set once in Awake, the tutorial and pause
 * handlers each time those screens open. Screen changes go through ShowOnly, while choices for the
 * owner go through InvokeAction. A screen reference that is not set is skipped.
 */
#include "training/minigames/memorywall/shell/MemoryWallGameCanvas.h"

#include "platform/core/Entity.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/memorywall/shell/MemoryWallScreenMain.h"
#include "training/minigames/memorywall/shell/MemoryWallScreenStats.h"
#include "training/platform/scenes/MemoryWallScreenTutorial.h"
#include "training/platform/scenes/ScreenPause.h"

namespace Mindloft::MemoryWall {

using Tessel::MemoryWallScreenTutorial;
using Tessel::ScreenPause;

// The handlers hold a Ref and test it first, so a press that comes after the canvas is gone does
// nothing. Menu actions are mapped by name because the numbers of the two enums differ in meaning:
// 1 is Tutorial on the menu but Resume on the canvas.
void MemoryWallGameCanvas::Awake() {
    platform::Ref<MemoryWallGameCanvas> self(this);
    if (m_MemoryWallScreenMain) {
        m_MemoryWallScreenMain->Action = [self](MemoryWallScreenMain*,
                                                MemoryWallScreenMain::ActionType action) {
            if (!self) {
                return;
            }
            switch (action) {
                case MemoryWallScreenMain::ActionType::Game:
                    self->InvokeAction(ActionType::Play);
                    break;
                case MemoryWallScreenMain::ActionType::Tutorial:
                    self->EnableTutorial();
                    break;
                case MemoryWallScreenMain::ActionType::Profile:
                    self->EnableStats();
                    break;
                case MemoryWallScreenMain::ActionType::Close:
                    self->InvokeAction(ActionType::Exit);
                    break;
            }
        };
    }
    if (m_MemoryWallScreenStats) {
        m_MemoryWallScreenStats->Action = [self](MemoryWallScreenStats*,
                                                 MemoryWallScreenStats::ActionType action) {
            if (!self) {
                return;
            }
            if (action == MemoryWallScreenStats::ActionType::Game) {
                self->InvokeAction(ActionType::Play);
            } else {
                self->EnableMain();
            }
        };
    }
}

void MemoryWallGameCanvas::Enable(bool enable) {
    if (enable) {
        // Each showing starts at the menu, whichever screen was open when the canvas was hidden.
        EnableMain();
    }
    entity()->SetActive(enable);
}

bool MemoryWallGameCanvas::IsShown() const {
    return entity()->ActiveSelf();
}

// Calls Enable even on a screen whose state stays the same. Turning the menu on rechecks its
// Profile button, and turning the statistics on redraws them, so both follow the store on every
// return.
void MemoryWallGameCanvas::ShowOnly(bool main, bool tutorial, bool stats, bool pause) {
    if (m_MemoryWallScreenMain) {
        m_MemoryWallScreenMain->Enable(main);
    }
    if (_screenTutorial) {
        _screenTutorial->Enable(tutorial);
    }
    if (m_MemoryWallScreenStats) {
        m_MemoryWallScreenStats->Enable(stats);
    }
    if (_screenPause) {
        _screenPause->Enable(pause);
    }
}

void MemoryWallGameCanvas::EnableMain() {
    ShowOnly(true, false, false, false);
}

void MemoryWallGameCanvas::EnableTutorial() {
    platform::Ref<MemoryWallGameCanvas> self(this);
    if (_screenTutorial) {
        _screenTutorial->Action = [self](MemoryWallScreenTutorial*,
                                         MemoryWallScreenTutorial::ActionType action) {
            if (!self) {
                return;
            }
            if (action == MemoryWallScreenTutorial::ActionType::Game) {
                self->InvokeAction(ActionType::Play);
            } else {
                self->EnableMain();
            }
        };
    }
    ShowOnly(false, true, false, false);
}

void MemoryWallGameCanvas::EnableStats() {
    entity()->SetActive(true);
    ShowOnly(false, false, true, false);
}

void MemoryWallGameCanvas::EnablePause() {
    platform::Ref<MemoryWallGameCanvas> self(this);
    if (_screenPause) {
        _screenPause->Action = [self](ScreenPause*, ScreenPause::ActionType action) {
            if (self) {
                self->InvokeAction(action == ScreenPause::ActionType::Resume ? ActionType::Resume
                                                                             : ActionType::Stop);
            }
        };
    }
    // The canvas is hidden while a game runs, so it must be switched on again for the pause screen
    // to be seen.
    entity()->SetActive(true);
    ShowOnly(false, false, false, true);
}

void MemoryWallGameCanvas::SetDataManager(DataManager* dataManager) {
    if (m_MemoryWallScreenMain) {
        m_MemoryWallScreenMain->SetDataManager(dataManager);
    }
    if (m_MemoryWallScreenStats) {
        m_MemoryWallScreenStats->SetDataManager(dataManager);
    }
}

void MemoryWallGameCanvas::InvokeAction(ActionType action) {
    // Hiding comes first because the handler may show the canvas again: on Stop the controller
    // reopens the menu, and hiding afterwards would leave the player with no screen.
    entity()->SetActive(false);
    MiniGames::Raise(Action, this, action);
}

}  // namespace Mindloft::MemoryWall
