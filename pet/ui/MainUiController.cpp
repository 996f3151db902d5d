#include "pet/ui/MainUiController.h"

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "pet/entry/EventTypes.h"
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

void MainUiController::HandleDressupEnded(const KFEventData&) {
    dressupRunning = false;
}

void MainUiController::ApplyVisibility() {
    if (!mainUiContainer) {
        return;
    }
    bool hidden = Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo() || dressupRunning;
    if (mainUiContainer->ActiveSelf() == hidden) {
        mainUiContainer->SetActive(!hidden);
    }
}

// Along the camera's forward with its vertical part removed but not re-normalised, so the panel
// comes nearer as the user looks up or down.
void MainUiController::Update() {
    ApplyVisibility();
    if (!avatar) {
        return;
    }
    glm::vec3 flat = avatar->Forward();
    flat.y = 0.0f;
    entity()->SetPosition(avatar->Position() + dist * flat);
    CameraController::TurnObjectToFaceCamera(entity(), true);
}

}  // namespace tessel
