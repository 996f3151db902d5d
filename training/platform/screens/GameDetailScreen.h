#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/screens/CognitiveSkillsPanel.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/ScoreBox.h"
#include "training/platform/ui/TextureFitter.h"

namespace tessel {

// One game's details: title, description, cognitive skills, the user's best score and plays, and the
// chart of the user's past sessions, from which the game can be started.
class GameDetailScreen : public platform::Behaviour {
public:
    using OnBackPressed = std::function<void(GameDetailScreen* screen)>;
    using OnPlayPressed = std::function<void(GameDetailScreen* screen, int32_t gameId)>;

    // Set in the scene.
    platform::Ref<platform::ui::Text> _labelTitle;
    platform::Ref<platform::ui::Text> _labelDescription;
    platform::Ref<platform::ui::Text> _labelIndex;
    platform::Ref<platform::ui::Text> _labelHighscore;
    platform::Ref<platform::ui::Text> _labelTimesPlayed;
    platform::Ref<CognitiveSkillsPanel> _panelCognitiveSkills;
    platform::Ref<Mindloft::Charts::UI::ChartLines> _chart;
    platform::Ref<platform::ui::Text> _chartNoDataLabel;
    platform::Ref<Mindloft::UI::TextureFitter> _textureFitter;
    platform::Ref<ScoreBox> _indexBox;
    platform::Ref<Dialog> _dialog;
    platform::Ref<Onboarding::LoadingScreen> _loadingScreen;

    // Single handlers, set by the tab that opens the screen.
    OnBackPressed BackPressed;
    OnPlayPressed PlayPressed;

    bool IsEnabled() const { return entity()->ActiveSelf(); }
    int32_t GameId() const { return _gameId; }

    // Shows the screen at once and asks for the game's details.
    void Enable(int32_t gameId);
    void Disable();
    void SetGameData(Mindloft::REST::Data::Game& game);
    void UI_ButtonBack_Click();
    void UI_ButtonStart_Click();

private:
    void OnGameDetail(const Mindloft::REST::RestService::RequestPtr& request,
                      const std::shared_ptr<Mindloft::REST::Data::Game>& game, int32_t gameId);
    void ShowSkills(const Mindloft::REST::Data::Game& game);
    void LoadPicture(const std::string& url);
    void ShowChart(Mindloft::REST::Data::Game& game);
    void HideLoading();

    platform::crypto::Guid _requestIdentifier;
    int32_t _gameId = 0;
};

}  // namespace tessel
