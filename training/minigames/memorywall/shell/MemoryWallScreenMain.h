#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
}

namespace Mindloft::MemoryWall {

class DataManager;

// The wall's menu: Game, Tutorial, Profile (only once a game is stored) and Close.
class MemoryWallScreenMain : public platform::Behaviour {
public:
    enum class ActionType : int32_t { Game = 0, Tutorial = 1, Profile = 2, Close = 3 };
    using OnAction = std::function<void(MemoryWallScreenMain* screen, ActionType action)>;

    platform::Ref<platform::ui::Button> _buttonGame;
    platform::Ref<platform::ui::Button> _buttonTutorial;
    platform::Ref<platform::ui::Button> _buttonProfile;
    platform::Ref<platform::ui::Button> _buttonClose;

    OnAction Action;

    void Enable(bool enable);
    void SetDataManager(DataManager* dataManager) { m_DataManager = dataManager; }
    // What the buttons call, with their action number.
    void UI_Button_Click(int32_t action);

protected:
    void Awake() override;

private:
    DataManager* m_DataManager = nullptr;
};

}  // namespace Mindloft::MemoryWall
