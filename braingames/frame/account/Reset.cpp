/*
 * Starts the password reset request for the typed address. Only emptiness is checked before the
 * text goes to Web::ResetPassword, and an unassigned field is treated as empty.
 */
#include "braingames/frame/account/Reset.h"

#include <string>

#include "braingames/frame/account/Web.h"
#include "braingames/frame/account/WebPanelManager.h"
#include "braingames/frame/scores/TrackAndTrainSoundManager.h"

namespace tessel {
void Reset::ResetPswrdBtnClick() {
    TrackAndTrainSoundManager::Click();
    const std::string email = (emailInput ? emailInput->GetText() : std::string());
    if (email.empty()) {
        ShowRefusal(kMissingEmail);
        return;
    }
    if (Web* web = AccountWeb()) {
        StartRoutine(web->ResetPassword(email));
    }
}

}  // namespace tessel
