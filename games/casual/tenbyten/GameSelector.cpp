/*
 * Brings the puzzle's objects to their opening state in Awake and listens for the controller's
 * game-over event. When that comes, OnGameOver raises a flag that TenTenUiManager polls in its
 * Update. Unset references are skipped.
 */
#include "games/casual/tenbyten/GameSelector.h"

namespace tessel {
namespace {

void ShowIfPresent(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void GameSelector::Awake() {
    if (tenbyten) {
        tenbyten->SetActive(false);
        tenbyten->SetActive(true);
    }
    ShowIfPresent(gameOver, false);
    ShowIfPresent(restartButton, true);
    ShowIfPresent(fieldBlocker, false);
    if (currentGame) {
        currentGame->GameOver.Add(this, &GameSelector::OnGameOver);
    }
    // Left-over size triggers go first, so that the middle one set below is the only one of the
    // three pending.
    ResetSizeTriggers();
    if (currentGame && currentGame->fieldAnimator) {
        currentGame->fieldAnimator->SetTrigger(kMiddle);
    }
}

void GameSelector::ResetSizeTriggers() {
    if (!currentGame || !currentGame->fieldAnimator) {
        return;
    }
    for (const std::string* trigger : {&kBig, &kMiddle, &kSmall}) {
        currentGame->fieldAnimator->ResetTrigger(*trigger);
    }
}

void GameSelector::OnGameOver() {
    ResetSizeTriggers();
    isGameOver = true;
}

}  // namespace tessel
