/*
 * Runs the experience's start and end on one device. Waking enters the object in the device's list
 * of glues; starting launches a routine that hides the panel, asks for the rabbit, waits and then
 * shows the panel. Destruction undoes this in a fixed order, with the list entry removed last.
 */
#include "pet/entry/MurmelhopTesselController.h"

#include <algorithm>

#include "pet/entry/EventTypes.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/ui/MainUiController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {

bool MurmelhopTesselController::IsRoomGlue(const void* source) {
    const std::vector<const MurmelhopTesselController*>& glues = *awakeGlues;
    // Only addresses are compared, so the source is never dereferenced and may be of another type.
    return source && std::find(glues.begin(), glues.end(), source) != glues.end();
}

void MurmelhopTesselController::Awake() {
    awakeGlues->push_back(this);
}

void MurmelhopTesselController::Start() {
    platform::Log::Warning(">>> Starting the pet experience in the room");
    StartRoutine(StartExperience());
}

platform::Routine MurmelhopTesselController::StartExperience() {
    if (auto* panel = entity()->GetComponentInChildren<MainUiController>(true)) {
        mainUi = panel->entity();
        // Once detached, the panel no longer goes with the experience object, which is why
        // OnDestroy destroys it itself.
        mainUi->SetParent(nullptr);
        mainUi->SetActive(false);
    }
    MakeRabbit();
    co_await platform::WaitForSeconds(kPanelDelaySeconds);
    // Checked again because the panel may have gone during the wait.
    if (mainUi) {
        mainUi->SetActive(true);
    }
}

// Without a single-player host there is nobody to make the rabbit for; the panel still shows.
void MurmelhopTesselController::MakeRabbit() {
    PlayerFacade* facade = platform::FindFirst<PlayerFacade>();
    IPlayerController* player = facade ? facade->LocalPlayer() : nullptr;
    if (!player) {
        platform::Log::Warning(">>> No local player to make a rabbit for; the experience starts without one");
        return;
    }
    rabbitCreated = player->MakeRabbit(spawnLocation);
}

void MurmelhopTesselController::OnDestroy() {
    if (mainUi) {
        platform::Destroy(mainUi.Get());
    }
    // Raised before the entry leaves awakeGlues, so that a listener handling the cancel can still
    // recognise its source through IsRoomGlue.
    KFEventData cancel(EventTypes::EVT_DRESSUP_CANCELED, this);
    Kettleforge::Events::KFEventManager::TriggerEvent(cancel);
    std::erase(*awakeGlues, this);
}

}  // namespace tessel
