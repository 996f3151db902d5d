/*
 * Checks the login form before handing its texts to Web::Login, and switches between the login,
 * registration and reset pages. The network exchange runs as a routine, so login() returns before
 * the answer is known.
 */
#include "braingames/frame/account/Login.h"

#include "braingames/frame/account/Web.h"
#include "braingames/frame/account/WebPanelManager.h"
#include "braingames/frame/scores/TrackAndTrainSoundManager.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

// An unassigned field counts as unfilled, so login() may dereference both inputs once this check
// has passed.
bool LoginFieldFilled(const platform::Ref<platform::ui::InputField>& field) {
    return field && !field->GetText().empty();
}

}  // namespace

void Login::login() {
    TrackAndTrainSoundManager::Click();
    Web* web = AccountWeb();
    if (web) {
        // Guest mode ends even when the fields are then refused.
        web->guest = false;
    }
    if (!LoginFieldFilled(EmailInput) || !LoginFieldFilled(PasswordInput)) {
        ShowRefusal(kMissingFields);
        return;
    }
    if (web) {
        StartRoutine(web->Login(EmailInput->GetText(), PasswordInput->GetText()));
    }
}

void Login::createUser() {
    TrackAndTrainSoundManager::Click();
    ShowPage(LoginPanel, false);
    ShowPage(RegisterPanel, true);
}

void Login::Back() {
    TrackAndTrainSoundManager::Click();
    ShowPage(LoginPanel, true);
    ShowPage(RegisterPanel, false);
}

void Login::submit() {
    // Goes through Back, which already plays the click.
    Back();
}

void Login::ResetBack() {
    TrackAndTrainSoundManager::Click();
    ShowPage(LoginPanel, true);
    ShowPage(resetPanel, false);
}

void Login::keys() {
    ShowPage(Key, true);
}

}  // namespace tessel
