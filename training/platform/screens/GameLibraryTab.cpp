/*
 * Fetches the games, lays them out as a row of cards and routes the presses on them. Enable starts
 * RequestGames, whose answer goes through OnGames to GenerateCards. Cards report to LoadGame,
 * which opens the details panel or raises GameSelected; the panel's play button comes back through
 * LoadGame too. No list of cards is stored: Cards walks the children of the list's parent, and
 * ClearCards relies on it.
 */
#include "training/platform/screens/GameLibraryTab.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"

namespace tessel {

using Mindloft::Localization::LocaleManager;
using Mindloft::REST::RestService;
namespace Data = Mindloft::REST::Data;
namespace Keys = Mindloft::LocalizationKeys;

void GameLibraryTab::Enable(bool enable) {
    Tab::Enable(enable);
    if (enable) {
        RequestGames();
        return;
    }
    if (GameDetailScreen* detail = _gameDetailPanel.Get(); detail && detail->IsEnabled()) {
        detail->Disable();
    }
}

// The cards go, but _gamesList keeps the last answer.
void GameLibraryTab::Reset() {
    ClearCards();
}

std::vector<GameButton*> GameLibraryTab::Cards() const {
    std::vector<GameButton*> cards;
    if (!_gamesListParent) {
        return cards;
    }
    // Destroyed cards linger until the end of the frame; they are no longer the list's.
    for (int i = 0; i < _gamesListParent->ChildCount(); ++i) {
        platform::Entity* child = _gamesListParent->GetChild(i);
        if (child && !child->IsDestroyPending()) {
            if (auto* card = child->GetComponent<GameButton>()) {
                cards.push_back(card);
            }
        }
    }
    return cards;
}

// Three cars in an area 10 wide with spacing 0.5 have two gaps, so each is (10 - 1) / 3 = 3 wide
// and as high as the area. A missing layout or a count of zero gives a zero size, which also
// avoids the division.
glm::vec2 GameLibraryTab::CardSize(int count) const {
    auto* rect = _layout ? _layout->GetComponent<platform::ui::RectTransform>() : nullptr;
    if (!rect || count <= 0) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 area = rect->Size();
    const float spacing = _layout->spacing * static_cast<float>(count - 1);
    return {(area.x - spacing) / static_cast<float>(count), area.y};
}

void GameLibraryTab::RequestGames() {
    ClearCards();
    RestService* service = Service();
    if (!service) {
        ShowError();
        return;
    }
    ShowLoading(LocaleManager::Localize(Keys::LOADING_GAMES));
    platform::Ref<GameLibraryTab> self(this);
    service->GetGamesList(
        [self](const RestService::RequestPtr& request, const std::optional<std::vector<Data::Game>>& games) {
            if (self && self->IsEnabled()) {
                self->OnGames(request, games);
            }
        });
}

void GameLibraryTab::OnGames(const RestService::RequestPtr& request,
                             const std::optional<std::vector<Data::Game>>& games) {
    HideLoading();
    if (!games) {
        platform::Ref<GameLibraryTab> self(this);
        // The tab may be closed while the failure is on show, so the retry checks again before it
        // asks for the games.
        ShowFailure(request, [self] {
            if (self && self->IsEnabled()) {
                self->RequestGames();
            }
        });
        return;
    }
    // A missing list is a failure, but an empty one is a valid answer that makes no cards and
    // shows no error.
    _gamesList = *games;
    GenerateCards();
}

void GameLibraryTab::ClearCards() {
    // Cards returns its own vector, so destroying entities does not disturb the loop, and it
    // leaves out cards already marked for destruction.
    for (GameButton* card : Cards()) {
        platform::Destroy(card->entity());
    }
}

void GameLibraryTab::GenerateCards() {
    if (_gamesList.empty()) {
        return;
    }
    const glm::vec2 size = CardSize(static_cast<int>(_gamesList.size()));
    platform::Ref<GameLibraryTab> self(this);
    for (const Data::Game& game : _gamesList) {
        platform::Entity* object = platform::Instantiate(gameButtonPrefab, _gamesListParent.Get());
        auto* card = object ? object->GetComponent<GameButton>() : nullptr;
        if (!card) {
            platform::Log::Error("Game library: template \"" + gameButtonPrefab + "\" makes no game card");
            continue;
        }
        object->SetLocalPosition(glm::vec3(0.0f));
        card->Pressed = [self](GameButton*, GameButton::ActionType action, int32_t gameId) {
            if (self) {
                self->LoadGame(action, gameId);
            }
        };
        card->SetSize(size);
        card->Setup(game);
        // Comes last, so that a card made from an inactive template wakes with its handler, size
        // and title in place.
        object->SetActive(true);
    }
}

void GameLibraryTab::LoadGame(GameButton::ActionType action, int32_t gameId) {
    if (action == GameButton::ActionType::Detail) {
        GameDetailScreen* detail = _gameDetailPanel.Get();
        if (!detail) {
            return;
        }
        platform::Ref<GameLibraryTab> self(this);
        // Set at each opening, since the panel holds one handler of each kind.
        detail->BackPressed = [](GameDetailScreen* screen) { screen->Disable(); };
        detail->PlayPressed = [self](GameDetailScreen* screen, int32_t id) {
            if (screen->IsEnabled()) {
                screen->Disable();
            }
            if (self) {
                self->LoadGame(GameButton::ActionType::Play, id);
            }
        };
        detail->Enable(gameId);
        return;
    }
    // Play and tutorial differ only in the flag; the null means that the game is not part of a
    // workout.
    if (GameSelected) {
        GameSelected(this, gameId, action == GameButton::ActionType::Tutorial, nullptr);
    }
}

}  // namespace tessel
