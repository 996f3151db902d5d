/*
 * Fills the details screen for one game and keeps late answers from reaching it. Enable shows the
 * screen, puts up the loading screen and sends the request; OnGameDetail takes the answer, drops
 * it if the screen is inactive or _gameId has changed, and otherwise hands the game to SetGameData
 * or offers a retry in the dialog. SetGameData spreads the game over labels, skills, picture and
 * chart, the picture coming from a second request matched by _requestIdentifier. Back and start
 * clicks are passed on to the handlers set from outside.
 */
#include "training/platform/screens/GameDetailScreen.h"

#include "platform/core/Entity.h"
#include "training/platform/charts/SessionsChartLoader.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/Tab.h"
#include "training/platform/shell/AppConfig.h"

namespace tessel {

using Mindloft::Localization::LocaleManager;
using Mindloft::REST::RestService;
namespace Data = Mindloft::REST::Data;
namespace Keys = Mindloft::LocalizationKeys;

namespace {

void SetDetailText(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void GameDetailScreen::Enable(int32_t gameId) {
    _gameId = gameId;
    entity()->SetActive(true);
    RestService* service = Tab::Service();
    if (!service) {
        return;
    }
    if (_loadingScreen) {
        _loadingScreen->Enable(LocaleManager::Localize(Keys::LOADING_GAME_DETAIL), this);
    }
    // The reference lets the callback notice that the screen was destroyed meanwhile, and the
    // captured gameId tells which game the answer belongs to.
    platform::Ref<GameDetailScreen> self(this);
    service->GetGameDetail(gameId, [self, gameId](const RestService::RequestPtr& request,
                                                  const std::shared_ptr<Data::Game>& game) {
        if (self) {
            self->OnGameDetail(request, game, gameId);
        }
    });
}

void GameDetailScreen::OnGameDetail(const RestService::RequestPtr&, const std::shared_ptr<Data::Game>& game,
                                    int32_t gameId) {
    // Comes before the early return because Disable does not touch the loading screen: an answer
    // that arrives after closing still has to take it down.
    HideLoading();
    // Closed, or opened for another game since: the answer is no longer wanted.
    if (!entity()->ActiveInHierarchy() || gameId != _gameId) {
        return;
    }
    if (game) {
        SetGameData(*game);
        return;
    }
    if (!_dialog) {
        return;
    }
    platform::Ref<GameDetailScreen> self(this);
    // Retry goes through Enable, so the loading screen returns and the same game is requested
    // again; cancel does what the back button does.
    _dialog->Clear()
        .WithDefaultError()
        .WithRetryButton([self, gameId](Dialog*) {
            if (self) {
                self->Enable(gameId);
            }
        })
        .WithCancelButton([self](Dialog*) {
            if (self) {
                self->UI_ButtonBack_Click();
            }
        })
        .Enable(true);
}

void GameDetailScreen::SetGameData(Data::Game& game) {
    SetDetailText(_labelTitle, LocaleManager::ToUpperByCulture(game.title));
    SetDetailText(_labelDescription, game.body);
    if (_labelDescription) {
        _labelDescription->entity()->SetActive(!game.body.empty());
    }
    ShowSkills(game);
    LoadPicture(game.image);
    ShowChart(game);
    SetDetailText(_labelIndex, std::to_string(game.PlayerIndex));
    // The label is written even for -1, and the box is hidden in that case.
    if (_indexBox) {
        _indexBox->entity()->SetActive(game.PlayerIndex != -1);
    }
    SetDetailText(_labelHighscore, std::to_string(game.Highscore()));
    SetDetailText(_labelTimesPlayed, std::to_string(game.TimesPlayed()));
}

void GameDetailScreen::ShowSkills(const Data::Game& game) {
    CognitiveSkillsPanel* panel = _panelCognitiveSkills.Get();
    if (!panel) {
        return;
    }
    panel->Clear();
    const auto& category = game.Category();
    // A missing category is passed as null, and Enable below then gets false, as it does for a
    // category with an empty title.
    panel->SetCategory(category ? &*category : nullptr);
    panel->SetSubcategories(&game.Subcategories());
    panel->Enable(category && !category->title.empty());
}

void GameDetailScreen::LoadPicture(const std::string& url) {
    RestService* service = Tab::Service();
    if (!service || url.empty()) {
        return;
    }
    platform::Ref<GameDetailScreen> self(this);
    // Only the latest request's picture is ever shown.
    _requestIdentifier = service->LoadImage(url, [self](const Mindloft::REST::ServerResponse& response,
                                                        const std::shared_ptr<platform::Texture>& texture) {
        // If picture B is requested while A is still loading, _requestIdentifier already holds B's
        // identifier, so A's answer fails this comparison whichever of the two arrives first.
        if (self && response.Identifier() == self->_requestIdentifier &&
            self->entity()->ActiveInHierarchy() && response.Success() && texture && self->_textureFitter) {
            self->_textureFitter->SetTexture(texture, Mindloft::UI::ScaleMode::ScaleAndCrop);
        }
    });
}

void GameDetailScreen::ShowChart(Data::Game& game) {
    if (game.LastSessions().empty()) {
        if (_chart) {
            _chart->Clear();
        }
        if (_chartNoDataLabel) {
            const char* key = training::AppConfig::IsLocal() ? Keys::LABEL_CHART_NO_DATA_OFFLINE
                                                             : Keys::LABEL_CHART_NO_DATA;
            _chartNoDataLabel->SetText(LocaleManager::Localize(key));
            _chartNoDataLabel->entity()->SetActive(true);
        }
        return;
    }
    // The screen may still show an earlier game's chart or no-data text.
    if (_chartNoDataLabel) {
        _chartNoDataLabel->entity()->SetActive(false);
    }
    if (_chart) {
        Mindloft::Charts::SessionsChartLoader::LoadChart(_chart.Get(), game, nullptr);
    }
}

// The widgets are blanked on closing because Enable shows the screen before its answer arrives;
// otherwise the previous game's title, picture and scores would be on view during the wait.
void GameDetailScreen::Disable() {
    SetDetailText(_labelTitle, {});
    SetDetailText(_labelDescription, {});
    if (_textureFitter) {
        _textureFitter->Clear();
    }
    if (_panelCognitiveSkills) {
        _panelCognitiveSkills->Clear();
    }
    if (_chart) {
        _chart->Clear();
    }
    if (_chartNoDataLabel) {
        _chartNoDataLabel->entity()->SetActive(false);
    }
    for (auto* label : {&_labelIndex, &_labelHighscore, &_labelTimesPlayed}) {
        SetDetailText(*label, "0");
    }
    entity()->SetActive(false);
}

// Does not close the screen itself: that is up to the handler, and without one a click does
// nothing.
void GameDetailScreen::UI_ButtonBack_Click() {
    if (BackPressed) {
        BackPressed(this);
    }
}

void GameDetailScreen::UI_ButtonStart_Click() {
    if (PlayPressed) {
        PlayPressed(this, _gameId);
    }
}

void GameDetailScreen::HideLoading() {
    if (_loadingScreen) {
        _loadingScreen->Disable(this);
    }
}

}  // namespace tessel
