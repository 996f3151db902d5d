/*
 * Switches a workout card between its locked and completed looks; both setters write the card
 * button's interactable state and the quick actions group's visibility, so the later call decides
 * those two.
 */
#include "training/platform/screens/GameButtonWorkout.h"

#include "platform/core/Entity.h"

namespace tessel {

namespace {

void ShowWorkoutPart(const platform::Ref<platform::Entity>& part, bool show) {
    if (part) {
        part->SetActive(show);
    }
}

}  // namespace

void GameButtonWorkout::SetLocked(bool locked) {
    if (_button) {
        _button->SetInteractable(!locked);
    }
    ShowWorkoutPart(_iconLocked, locked);
    ShowWorkoutPart(quickActionsGroup, !locked);
}

void GameButtonWorkout::SetCompleted(bool completed) {
    if (_button) {
        _button->SetInteractable(!completed);
    }
    ShowWorkoutPart(_iconCompleted, completed);
    ShowWorkoutPart(quickActionsGroup, !completed);
    // SetLocked leaves the play action's own enabled state as it was.
    if (_buttonStart) {
        _buttonStart->Enable(!completed);
    }
}

}  // namespace tessel
