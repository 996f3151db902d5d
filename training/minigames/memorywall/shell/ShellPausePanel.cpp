/*
 * Turns a click on Resume or Quit into an action for the handler given to SetAction. The lambdas
 * read m_Action at click time, so the handler may be set or replaced after Awake.
 */
#include "training/minigames/memorywall/shell/ShellPausePanel.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "training/minigames/EventSlot.h"

namespace Mindloft::MemoryWall {

void ShellPausePanel::Awake() {
    if (_buttonResume) {
        _buttonResume->onClick.Add([this] { Choose(ActionType::Resume); }, this);
    }
    if (_buttonQuit) {
        _buttonQuit->onClick.Add([this] { Choose(ActionType::Quit); }, this);
    }
}

void ShellPausePanel::Enable(bool enable) {
    entity()->SetActive(enable);
}

void ShellPausePanel::Choose(ActionType action) {
    MiniGames::Raise(m_Action, this, action);
}

}  // namespace Mindloft::MemoryWall
