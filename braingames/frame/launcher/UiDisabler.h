#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

class TurnOffAllLogo;
class UiBalls;

// The category-ball launcher's coordinator: which category is chosen (1 Focus, 2 Speed, 3 Memory,
// 4 Logic, 5 Language, 6 Visual; 0 none), whether a category canvas is open, which balls shrink
// away while one is, and where each category's games are created.
class UiDisabler : public platform::Behaviour {
public:
    static constexpr const char* kClosed = "Closed";
    static constexpr const char* kOpened = "Opened";
    static constexpr int32_t kBallPositions = 7;

    std::vector<platform::Ref<UiBalls>> DisablingLink;
    std::vector<platform::Ref<TurnOffAllLogo>> logoCalls;
    std::vector<platform::Ref<platform::Entity>> CategoryUIs;
    static inline platform::PerDevice<int32_t> index{0};
    static inline platform::PerDevice<std::string> GameState{std::string(kClosed)};
    static inline platform::PerDevice<platform::Ref<UiDisabler>> BrainUiController;
    platform::Ref<platform::Entity> FocusGameSpawnPosition;
    platform::Ref<platform::Entity> SpeedGameSpawnPosition;
    platform::Ref<platform::Entity> MemoryGameSpawnPosition;
    platform::Ref<platform::Entity> LogicGameSpawnPosition;
    platform::Ref<platform::Entity> LanguageGameSpawnPosition;
    platform::Ref<platform::Entity> VisualGameSpawnPosition;
    platform::Ref<platform::Entity> BrainUiSound;

    // Every ball but the chosen category's shrinks away.
    void CheckDisableUi();
    // Every ball but the chosen category's comes back.
    void CheckEnableUi();
    void DisableCategoryUi();
    void TweenAndDisableCategoryUi();
    void EnableLogos();
    void EnableCategoryUi();
    // Where a game of the category is created; none outside 1 to 6.
    platform::Entity* SpawnPointFor(int32_t category) const;

protected:
    void Start() override { BrainUiController = platform::Ref<UiDisabler>(this); }

private:
    // The balls at positions 0 to 6 other than the chosen category's, each once.
    std::vector<UiBalls*> OtherBalls() const;
    platform::Entity* ChosenCanvas() const;
};

}  // namespace tessel
