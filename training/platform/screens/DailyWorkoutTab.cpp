/*
 * Shows the day's workout as a row of cards and passes the chosen game on through GameSelected.
 * Enabling the tab requests the workout; the answer sets the current position, builds the cards
 * and then marks them completed, open or locked. Refresh repeats just the marking with newer data.
 * A press on a card opens the detail screen or plays the game, and the detail screen's own Play
 * ends in the same method.
 */
#include "training/platform/screens/DailyWorkoutTab.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"

namespace tessel {

using Mindloft::Localization::LocaleManager;
using Mindloft::REST::RestService;
namespace Data = Mindloft::REST::Data;
namespace Keys = Mindloft::LocalizationKeys;

void DailyWorkoutTab::Enable(bool enable) {
    Tab::Enable(enable);
    if (enable) {
        GetWod();
        return;
    }
    if (GameDetailScreen* detail = _gameDetailScreen.Get()) {
        if (detail->IsEnabled()) {
            detail->Disable();
        }
        // Dropped so that the detail screen no longer calls into this tab while the tab is off;
        // OpenDetail sets them again.
        detail->BackPressed = nullptr;
        detail->PlayPressed = nullptr;
    }
}

void DailyWorkoutTab::Reset() {
    ClearCards();
    _wod = nullptr;
}

// Restyles the cards already there and builds none. A null workout leaves them as they are,
// because UpdateWorkoutState returns at once.
void DailyWorkoutTab::Refresh(std::shared_ptr<Data::Wod> wod) {
    _wod = std::move(wod);
    UpdateWorkoutState();
}

// Cards come in the order of the list's children, and UpdateWorkoutState uses that order as their
// position in the workout.
std::vector<GameButtonWorkout*> DailyWorkoutTab::Cards() const {
    std::vector<GameButtonWorkout*> cards;
    if (!workoutsListParent) {
        return cards;
    }
    // Destroyed cards linger until the end of the frame; they are no longer the list's.
    for (int i = 0; i < workoutsListParent->ChildCount(); ++i) {
        platform::Entity* child = workoutsListParent->GetChild(i);
        if (child && !child->IsDestroyPending()) {
            if (auto* card = child->GetComponent<GameButtonWorkout>()) {
                cards.push_back(card);
            }
        }
    }
    return cards;
}

void DailyWorkoutTab::GetWod() {
    ClearCards();
    RestService* service = Service();
    if (!service) {
        ShowError();
        return;
    }
    ShowLoading(LocaleManager::Localize(Keys::LOADING_WORKOUTS));
    platform::Ref<DailyWorkoutTab> self(this);
    service->GetDailyWod(
        [self](const RestService::RequestPtr& request, const std::shared_ptr<Data::Wod>& wod) {
            // An answer that arrives after the tab was closed is dropped, so it neither builds
            // cards nor shows an error.
            if (self && self->IsEnabled()) {
                self->OnWod(request, wod);
            }
        });
}

void DailyWorkoutTab::OnWod(const RestService::RequestPtr& request, const std::shared_ptr<Data::Wod>& wod) {
    const auto games = wod ? wod->Games() : std::nullopt;
    // No workout, no game list and an empty list are treated alike: the failure is shown with a
    // retry that asks again if the tab is still on.
    if (!games || games->empty()) {
        platform::Ref<DailyWorkoutTab> self(this);
        ShowFailure(request, [self] {
            if (self && self->IsEnabled()) {
                self->GetWod();
            }
        });
        return;
    }
    HideLoading();
    _wod = wod;
    for (const auto& game : *games) {
        // Moves the position forward once per finished game. From 0, with two of five games
        // finished, it ends at 2.
        if (game && _wod->IsGameFinished(game->id)) {
            _wod->SetCurrentWorkoutIndex(_wod->CurrentWorkoutIndex() + 1);
        }
    }
    GenerateCards(*games);
    UpdateWorkoutState();
}

void DailyWorkoutTab::ClearCards() {
    for (GameButtonWorkout* card : Cards()) {
        platform::Destroy(card->entity());
    }
}

void DailyWorkoutTab::GenerateCards(const std::vector<std::shared_ptr<Data::Game>>& games) {
    // Cleared again although GetWod did so: closing and reopening the tab during a request can
    // bring two answers, and the second must replace the first one's cards.
    ClearCards();
    platform::Ref<DailyWorkoutTab> self(this);
    for (const auto& game : games) {
        platform::Entity* object = platform::Instantiate(workoutGameButtonPrefab, workoutsListParent.Get());
        auto* card = object ? object->GetComponent<GameButtonWorkout>() : nullptr;
        if (!card) {
            platform::Log::Error("Daily workout: template \"" + workoutGameButtonPrefab +
                                 "\" makes no workout card");
            continue;
        }
        object->SetLocalPosition(glm::vec3(0.0f));
        card->Pressed = [self](GameButton* pressed, GameButton::ActionType action, int32_t gameId) {
            if (self) {
                self->LoadGame(pressed, action, gameId);
            }
        };
        card->Setup(*game);
        // Activated last, after the callback and the game's data are set, so the card does not
        // appear half filled.
        object->SetActive(true);
    }
}

void DailyWorkoutTab::UpdateWorkoutState() {
    if (!_wod) {
        return;
    }
    // With the position at 2 and five cards, cards 0 and 1 are completed, card 2 is unlocked and
    // cards 3 and 4 are locked. A position equal to the number of cards marks them all completed.
    const int32_t current = _wod->CurrentWorkoutIndex();
    const std::vector<GameButtonWorkout*> cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto position = static_cast<int32_t>(i);
        if (position > current) {
            cards[i]->SetLocked(true);
        } else if (position < current) {
            cards[i]->SetCompleted(true);
        } else {
            cards[i]->SetLocked(false);
        }
    }
    if (workoutMessage) {
        workoutMessage->SetText(LocaleManager::LocalizeUpper(_wod->IsCompleted() ? Keys::LABEL_WOD_COMPLETE
                                                                                 : Keys::LABEL_WOD_WELCOME));
    }
}

void DailyWorkoutTab::LoadGame(GameButton*, GameButton::ActionType action, int32_t gameId) {
    switch (action) {
        case GameButton::ActionType::Detail:
            OpenDetail(gameId);
            break;
        case GameButton::ActionType::Play:
            Play(gameId);
            break;
        case GameButton::ActionType::Tutorial:
            platform::Log::Error("Not supposed to start a tutorial directly from the workout screen");
            break;
    }
}

// The callbacks are set before the screen is enabled, so its buttons already have a receiver when
// it appears.
void DailyWorkoutTab::OpenDetail(int32_t gameId) {
    GameDetailScreen* detail = _gameDetailScreen.Get();
    if (!detail) {
        return;
    }
    platform::Ref<DailyWorkoutTab> self(this);
    detail->PlayPressed = [self](GameDetailScreen*, int32_t id) {
        if (self) {
            self->Play(id);
        }
    };
    // Back closes the screen it is given and needs nothing from the tab, so nothing is captured.
    detail->BackPressed = [](GameDetailScreen* screen) { screen->Disable(); };
    detail->Enable(gameId);
}

void DailyWorkoutTab::Play(int32_t gameId) {
    // Reached from a card or from the detail screen; in the second case the screen is closed
    // before the game is handed over.
    if (GameDetailScreen* detail = _gameDetailScreen.Get(); detail && detail->IsEnabled()) {
        detail->Disable();
    }
    if (GameSelected) {
        // The workout goes along with the id, so the receiver knows which workout the game belongs
        // to.
        GameSelected(this, gameId, _wod);
    }
}

}  // namespace tessel
