/*
 * Passes a click on a block to the game's manager, which is looked up on start and again whenever
 * Check finds none; a click with still no manager is dropped.
 */
#include "braingames/puzzles/UB_GameObject.h"

#include "braingames/frame/GameLookup.h"
#include "braingames/puzzles/UB_GamePlayManager.h"
#include "platform/core/Entity.h"

namespace tessel {

void UB_GameObject::Start() {
    man = FindForGame<UB_GamePlayManager>(entity());
}

void UB_GameObject::Check() {
    if (!man) {
        Start();
    }
    if (man) {
        man->Check(entity());
    }
}

void UB_GameObject::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    Check();
}

}  // namespace tessel
