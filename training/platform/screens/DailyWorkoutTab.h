#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/Wod.h"
#include "training/platform/screens/GameButtonWorkout.h"
#include "training/platform/screens/GameDetailScreen.h"
#include "training/platform/screens/Tab.h"

namespace platform {
class Entity;
}

namespace tessel {

// The workout of the day as a row of cards that unlock one after another: the games already played
// are completed, the next one is open and the later ones are locked.
class DailyWorkoutTab : public Tab {
public:
    using OnGameSelected = std::function<void(DailyWorkoutTab* tab, int32_t gameId,
                                              const std::shared_ptr<Mindloft::REST::Data::Wod>& wod)>;

    // Set in the scene.
    platform::Ref<GameDetailScreen> _gameDetailScreen;
    platform::Ref<platform::Entity> workoutsListParent;
    platform::Ref<platform::ui::Text> workoutMessage;
    std::string workoutGameButtonPrefab;

    // Single handler: setting one replaces the previous one.
    OnGameSelected GameSelected;

    void Enable(bool enable) override;
    void Reset() override;
    // After a workout game: the workout as it stands now.
    void Refresh(std::shared_ptr<Mindloft::REST::Data::Wod> wod);

    const std::shared_ptr<Mindloft::REST::Data::Wod>& Wod() const { return _wod; }
    // The live cards in their order.
    std::vector<GameButtonWorkout*> Cards() const;

private:
    void GetWod();
    void OnWod(const Mindloft::REST::RestService::RequestPtr& request,
               const std::shared_ptr<Mindloft::REST::Data::Wod>& wod);
    void ClearCards();
    void GenerateCards(const std::vector<std::shared_ptr<Mindloft::REST::Data::Game>>& games);
    void UpdateWorkoutState();
    void LoadGame(GameButton* card, GameButton::ActionType action, int32_t gameId);
    void Play(int32_t gameId);
    void OpenDetail(int32_t gameId);

    std::shared_ptr<Mindloft::REST::Data::Wod> _wod;
};

}  // namespace tessel
