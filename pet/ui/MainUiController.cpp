/*
 * Places its own entity ahead of the main camera every frame, then leaves the showing and hiding
 * to a separate container. Two conditions hide that container: a playing video, polled each frame,
 * and a dress-up session, remembered in a flag that the toolkit's events set and clear. The
 * handlers only change the flag, so the container follows at the next Update. Start registers the
 * listeners and OnDestroy takes the same three pairs off again.
 */
#include "pet/ui/MainUiController.h"

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "pet/entry/EventTypes.h"
#include "pet/ui/LockUiToPlayer.h"
#include "platform/core/Entity.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;

}  // namespace

void MainUiController::Start() {
    avatar = CameraController::MainCameraObj();
    KFEventManager::StartListening(EventTypes::EVT_DRESSUP_STARTED,
                                   KFEventListener(this, &MainUiController::HandleDressupStarted));
    KFEventManager::StartListening(EventTypes::EVT_DRESSUP_COMPLETE,
                                   KFEventListener(this, &MainUiController::HandleDressupEnded));
    KFEventManager::StartListening(EventTypes::EVT_DRESSUP_CANCELED,
                                   KFEventListener(this, &MainUiController::HandleDressupEnded));
}

void MainUiController::OnDestroy() {
    KFEventManager::StopListening(EventTypes::EVT_DRESSUP_STARTED,
                                  KFEventListener(this, &MainUiController::HandleDressupStarted));
    KFEventManager::StopListening(EventTypes::EVT_DRESSUP_COMPLETE,
                                  KFEventListener(this, &MainUiController::HandleDressupEnded));
    KFEventManager::StopListening(EventTypes::EVT_DRESSUP_CANCELED,
                                  KFEventListener(this, &MainUiController::HandleDressupEnded));
}

void MainUiController::HandleDressupStarted(const KFEventData&) {
    dressupRunning = true;
}

// Serves both the completed and the cancelled event, so either way out of a session lifts the
// flag.
void MainUiController::HandleDressupEnded(const KFEventData&) {
    dressupRunning = false;
}

void MainUiController::ApplyVisibility() {
    if (!mainUiContainer) {
        return;
    }
    bool hidden = Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo() || dressupRunning;
    // Equal values mean the container is in the wrong state, for example active while it should be
    // hidden, so SetActive runs only on a change.
    if (mainUiContainer->ActiveSelf() == hidden) {
        mainUiContainer->SetActive(!hidden);
    }
}

void MainUiController::Update() {
    ApplyVisibility();
    LockUiToPlayer::PlaceAhead(entity(), avatar.Get(), dist);
}

}  // namespace tessel
