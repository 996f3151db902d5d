#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/LayoutGroup.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/Wod.h"
#include "training/platform/screens/GameButton.h"
#include "training/platform/screens/GameDetailScreen.h"
#include "training/platform/screens/Tab.h"

namespace platform {
class Entity;
}

namespace tessel {

// Every available game as a card of one row, with quick actions to play it or its tutorial.
class GameLibraryTab : public Tab {
public:
    using OnGameSelected = std::function<void(GameLibraryTab* tab, int32_t gameId, bool playTutorial,
                                              const std::shared_ptr<Mindloft::REST::Data::Wod>& wod)>;

    // Set in the scene.
    std::string gameButtonPrefab;
    platform::Ref<platform::Entity> _gamesListParent;
    platform::Ref<GameDetailScreen> _gameDetailPanel;
    platform::Ref<platform::ui::HorizontalLayoutGroup> _layout;

    // Single handler: setting one replaces the previous one.
    OnGameSelected GameSelected;

    void Enable(bool enable) override;
    void Reset() override;

    const std::vector<Mindloft::REST::Data::Game>& GamesList() const { return _gamesList; }
    // The live cards in their order.
    std::vector<GameButton*> Cards() const;
    // The size of each of `count` cards sharing the row.
    glm::vec2 CardSize(int count) const;

private:
    void RequestGames();
    void OnGames(const Mindloft::REST::RestService::RequestPtr& request,
                 const std::optional<std::vector<Mindloft::REST::Data::Game>>& games);
    void ClearCards();
    void GenerateCards();
    void LoadGame(GameButton::ActionType action, int32_t gameId);

    std::vector<Mindloft::REST::Data::Game> _gamesList;
};

}  // namespace tessel
