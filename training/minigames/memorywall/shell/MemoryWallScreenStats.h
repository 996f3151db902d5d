#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace Mindloft::Charts::UI {
class ChartLines;
}

namespace Mindloft::MemoryWall {

class DataManager;

// The wall's statistics: a chart of the stored games, the last game's score, the best score and how
// many games were played; Game plays again, Close goes back to the menu.
class MemoryWallScreenStats : public platform::Behaviour {
public:
    enum class ActionType : int32_t { Game = 0, Close = 1 };
    using OnAction = std::function<void(MemoryWallScreenStats* screen, ActionType action)>;

    platform::Ref<Charts::UI::ChartLines> _chart;
    platform::Ref<platform::ui::Text> _labelScore;
    platform::Ref<platform::ui::Text> _labelHighscore;
    platform::Ref<platform::ui::Text> _labelTimesPlayed;
    platform::Ref<platform::ui::Button> _buttonGame;
    platform::Ref<platform::ui::Button> _buttonClose;

    OnAction Action;

    // Showing it draws fresh statistics.
    void Enable(bool enable);
    void SetDataManager(DataManager* dataManager) { m_DataManager = dataManager; }
    void UI_Button_Click(int32_t action);

protected:
    void Awake() override;

private:
    void ShowStatistics();

    DataManager* m_DataManager = nullptr;
};

}  // namespace Mindloft::MemoryWall
