/*
 * Button handlers that end, restart or leave a game. Each one sets the time scale back to 1 before
 * handing over to the hub, the experience controller or the reload handler; delete_ and restart do
 * so through ResetSelection, which also clears the selection and best scores. When no hub or
 * reload handler is found, the handler does nothing further.
 */
#include "braingames/frame/hub/Delete.h"

#include "braingames/frame/UIManager.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/BrainSoundManager.h"
#include "braingames/frame/hub/ReloadHandler.h"
#include "braingames/frame/hub/VarnesseHandler.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {

void Delete::ResetSelection() {
    // Comes before the early return below, so time runs again even without a Main.
    platform::Time::SetTimeScale(1.0);
    BrainSoundManager::Click();
    Main* main = Main::Instance();
    if (!main) {
        return;
    }
    if (main->Web) {
        main->Web->gameSelected = false;
    }
    // The best scores are held twice, here and in Web, and both copies must be zeroed to stay in
    // step.
    if (main->ScoreSender) {
        main->ScoreSender->userHighScore = 0;
        main->ScoreSender->globalHighScore = 0;
    }
    if (main->Web) {
        main->Web->uHighScore = 0;
        main->Web->gHighScore = 0;
    }
}

void Delete::delete_() {
    ResetSelection();
    UIManager::nonTimerGameOver = false;
    if (VarnesseHandler* hub = VarnesseHandler::Instance()) {
        hub->ReturnToHub();
    }
}

void Delete::restart() {
    ResetSelection();
    platform::Destroy(entity());
    UIManager::nonTimerGameOver = false;
}

void Delete::ReturnToTessel() {
    platform::Time::SetTimeScale(1.0);
    TesselThirdPartyExperienceController::ExitExperience();
}

void Delete::ReloadGame() {
    platform::Time::SetTimeScale(1.0);
    if (VarnesseHandler* hub = VarnesseHandler::Instance()) {
        hub->ReloadGame();
    }
}

void Delete::ReloadGameStandalone() {
    platform::Time::SetTimeScale(1.0);
    if (ReloadHandler* reload = platform::FindFirst<ReloadHandler>()) {
        reload->ReloadExperience();
    }
}

}  // namespace tessel
