/*
 * Fills the results screen from a finished game, its result and its session, and empties it on the
 * way out. Enable writes the texts at once and leaves two parts for later: the picture, which
 * waits for the service's answer, and the chart, drawn by a routine at the end of the frame. A
 * button press goes through Disable before it reaches ActionPressed, so the handler finds the
 * screen already hidden and may show it again.
 */
#include "training/platform/screens/GameStatsScreen.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "training/platform/charts/SessionsChartLoader.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/Tab.h"

namespace tessel {

using Mindloft::Localization::LocaleManager;
namespace Data = Mindloft::REST::Data;
namespace Keys = Mindloft::LocalizationKeys;

namespace {

void SetStatsText(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void GameStatsScreen::Enable(const Data::Game& game, const SceneDataFromGame& result,
                             const Data::Session& session) {
    // Comes first because the chart routine is started on this screen below, and the picture's
    // callback starts its own only while the entity is active.
    entity()->SetActive(true);
    // Copies are kept because the chart is drawn after Enable has returned, when the caller's
    // objects may be gone.
    m_Game = game;
    m_Session = session;
    ShowSkills(game);
    LoadPicture(game.image);
    SetStatsText(_labelGameName, LocaleManager::ToUpperByCulture(game.title));
    SetStatsText(_labelScore, std::to_string(session.score));
    // The game's best may not count this session yet, so the larger one is shown: a score of 90
    // against a best of 80 gives 90.
    SetStatsText(_labelHighscore, std::to_string(std::max(session.score, game.Highscore())));
    SetStatsText(_labelLevel, std::to_string(result.CurrentLevel()));
    ShowWorkoutButtons(game);
    StartRoutine(DrawChartAtEndOfFrame());
}

void GameStatsScreen::ShowSkills(const Data::Game& game) {
    CognitiveSkillsPanel* panel = _panelCognitiveSkills.Get();
    if (!panel) {
        return;
    }
    panel->Clear();
    const auto& category = game.Category();
    panel->SetCategory(category ? &*category : nullptr);
    panel->SetSubcategories(&game.Subcategories());
    // Comes after the setters, so that a missing or untitled category hides the panel whatever
    // they did.
    panel->Enable(category && !category->title.empty());
}

void GameStatsScreen::ShowWorkoutButtons(const Data::Game& game) {
    const bool inWorkout = game.Wod != nullptr;
    if (inWorkout && _buttonNextGame) {
        const char* key = game.Wod->IsCompleted() ? Keys::BUTTON_WOD_FINISH : Keys::BUTTON_GAME_NEXT;
        _buttonNextGame->SetLabel(LocaleManager::LocalizeUpper(key));
    }
    if (_buttonNextGame) {
        _buttonNextGame->Enable(inWorkout);
    }
    for (auto* button : {&_buttonBack, &_buttonPlayAgain}) {
        if (*button) {
            (*button)->entity()->SetActive(!inWorkout);
        }
    }
}

void GameStatsScreen::LoadPicture(const std::string& url) {
    Mindloft::REST::RestService* service = Tab::Service();
    if (!service || url.empty()) {
        return;
    }
    // The answer can come after the screen was destroyed or hidden; the callback checks both
    // through this reference before it uses the screen.
    platform::Ref<GameStatsScreen> self(this);
    service->LoadImage(url, [self](const Mindloft::REST::ServerResponse& response,
                                   const std::shared_ptr<platform::Texture>& texture) {
        if (self && response.Success() && texture && self->entity()->ActiveInHierarchy()) {
            self->StartRoutine(self->ShowPictureAtEndOfFrame(texture));
        }
    });
}

platform::Routine GameStatsScreen::ShowPictureAtEndOfFrame(std::shared_ptr<platform::Texture> texture) {
    co_await platform::EndOfFrame();
    if (_imageGameTexture) {
        _imageGameTexture->SetTexture(std::move(texture), Mindloft::UI::ScaleMode::ScaleAndCrop);
    }
}

platform::Routine GameStatsScreen::DrawChartAtEndOfFrame() {
    co_await platform::EndOfFrame();
    if (_chartLines) {
        Mindloft::Charts::SessionsChartLoader::LoadChart(_chartLines.Get(), m_Game, &m_Session);
    }
}

void GameStatsScreen::Disable() {
    for (auto* label : {&_labelScore, &_labelLevel, &_labelHighscore}) {
        SetStatsText(*label, {});
    }
    if (_panelCognitiveSkills) {
        _panelCognitiveSkills->Clear();
    }
    entity()->SetActive(false);
}

void GameStatsScreen::UI_Button_Click(ActionType action) {
    Disable();
    if (ActionPressed) {
        ActionPressed(this, action);
    }
}

}  // namespace tessel
