#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/Session.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/scenes/SceneData.h"
#include "training/platform/screens/CognitiveSkillsPanel.h"
#include "training/platform/ui/GenericButton.h"
#include "training/platform/ui/TextureFitter.h"

namespace platform {
class Texture;
}

namespace tessel {

// The results after a completed game: picture and name, score, best score and level reached, the
// game's cognitive skills and the chart of the user's sessions. Outside a workout it offers Back and
// Play again, inside one only the button that goes on. A button hides the screen, then reports.
class GameStatsScreen : public platform::Behaviour {
public:
    enum class ActionType : int32_t { Back = 0, PlayAgain = 1, NextGame = 2 };
    using OnActionPressed = std::function<void(GameStatsScreen* screen, ActionType action)>;

    // Set in the scene.
    platform::Ref<Mindloft::UI::TextureFitter> _imageGameTexture;
    platform::Ref<platform::ui::Text> _labelGameName;
    platform::Ref<platform::ui::Text> _labelScore;
    platform::Ref<platform::ui::Text> _labelHighscore;
    platform::Ref<platform::ui::Text> _labelLevel;
    platform::Ref<platform::ui::Button> _buttonBack;
    platform::Ref<platform::ui::Button> _buttonPlayAgain;
    platform::Ref<Mindloft::UI::GenericButton> _buttonNextGame;
    platform::Ref<CognitiveSkillsPanel> _panelCognitiveSkills;
    platform::Ref<Mindloft::Charts::UI::ChartLines> _chartLines;

    // Single handler: setting one replaces the previous one.
    OnActionPressed ActionPressed;

    void Enable(const Mindloft::REST::Data::Game& game, const SceneDataFromGame& result,
                const Mindloft::REST::Data::Session& session);
    // Empties the numbers and the skills and hides the screen; name and picture stay.
    void Disable();
    // Bound to the three buttons with their action.
    void UI_Button_Click(ActionType action);

private:
    void ShowSkills(const Mindloft::REST::Data::Game& game);
    void ShowWorkoutButtons(const Mindloft::REST::Data::Game& game);
    void LoadPicture(const std::string& url);
    platform::Routine ShowPictureAtEndOfFrame(std::shared_ptr<platform::Texture> texture);
    platform::Routine DrawChartAtEndOfFrame();

    // The game and session the chart is drawn for.
    Mindloft::REST::Data::Game m_Game;
    Mindloft::REST::Data::Session m_Session;
};

}  // namespace tessel
