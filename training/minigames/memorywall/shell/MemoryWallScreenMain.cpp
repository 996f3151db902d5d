/*
 * Passes presses of four optional buttons on as one Action carrying the button's ActionType. Each
 * button is bound in Awake to its action number, which UI_Button_Click casts back, so code can
 * also call that method directly with a number.
 */
#include "training/minigames/memorywall/shell/MemoryWallScreenMain.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/memorywall/shell/DataManager.h"

namespace Mindloft::MemoryWall {

void MemoryWallScreenMain::Awake() {
    const std::pair<platform::ui::Button*, ActionType> buttons[] = {
        {_buttonGame.Get(), ActionType::Game},
        {_buttonTutorial.Get(), ActionType::Tutorial},
        {_buttonProfile.Get(), ActionType::Profile},
        {_buttonClose.Get(), ActionType::Close}};
    for (const auto& [button, action] : buttons) {
        if (button) {
            button->onClick.Add([this, number = static_cast<int32_t>(action)] { UI_Button_Click(number); },
                                this);
        }
    }
}

void MemoryWallScreenMain::Enable(bool enable) {
    entity()->SetActive(enable);
    if (enable && _buttonProfile) {
        // Rechecked on each showing, so Profile opens up once a first game is stored. A missing
        // store counts as no games.
        const bool played = m_DataManager && !m_DataManager->Data().LastSessions().empty();
        _buttonProfile->SetInteractable(played);
    }
}

void MemoryWallScreenMain::UI_Button_Click(int32_t action) {
    MiniGames::Raise(Action, this, static_cast<ActionType>(action));
}

}  // namespace Mindloft::MemoryWall
