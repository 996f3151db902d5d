/*
 * Validates the registration form in order, missing fields before mismatched passwords, and starts
 * Web::RegisterUser only when both checks pass.
 */
#include "braingames/frame/account/RegisterUser.h"

#include <string>

#include "braingames/frame/account/Web.h"
#include "braingames/frame/account/WebPanelManager.h"
#include "braingames/frame/scores/TrackAndTrainSoundManager.h"

namespace tessel {
namespace {

// An unassigned field reads as empty text and so is refused as missing.
std::string FieldText(const platform::Ref<platform::ui::InputField>& field) {
    return field ? field->GetText() : std::string();
}

}  // namespace

void RegisterUser::RegisterUserClick() {
    TrackAndTrainSoundManager::Click();
    const std::string name = FieldText(UsernameInput);
    const std::string password = FieldText(PasswordInput);
    const std::string email = FieldText(emailInput);
    const std::string confirmation = FieldText(CPasswordInput);
    if (name.empty() || password.empty() || email.empty() || confirmation.empty()) {
        ShowRefusal(kMissingFields);
        return;
    }
    // The comparison is exact, case included: "Abc1" and "abc1" differ. An empty confirmation
    // never gets here, as it was reported as missing.
    if (password != confirmation) {
        ShowRefusal(kMismatch);
        return;
    }
    if (Web* web = AccountWeb()) {
        StartRoutine(web->RegisterUser(name, password, email, confirmation));
    }
}

}  // namespace tessel
