#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/backend/Language.h"
#include "training/platform/localization/LanguageSelector.h"
#include "training/platform/screens/LoadingScreen.h"

namespace tessel {

// The first screen of the sign-in flow: the language list, then login or registration. The first
// showing asks the data service for the backend's languages (behind the loading screen) and hands them
// to the language selector; a failed request is asked again at the next showing.
class LandingScreen : public platform::Behaviour {
public:
    using ScreenEvent = std::function<void(LandingScreen* screen)>;

    // Set in the scene.
    platform::Ref<Mindloft::UI::LanguageSelector> _languageSelector;
    platform::Ref<Onboarding::LoadingScreen> _loadingScreen;

    // Single handlers: setting one replaces the previous one.
    ScreenEvent OpenLogin;
    ScreenEvent OpenRegister;

    void Enable(bool enable);
    bool HasLanguages() const { return _languages.has_value(); }

    void UI_ButtonLogin_Click();
    void UI_ButtonRegister_Click();

private:
    void RequestLanguages();
    void OnLanguages(const std::optional<std::vector<Mindloft::REST::Data::Language>>& languages);

    std::optional<std::vector<Mindloft::REST::Data::Language>> _languages;
};

}  // namespace tessel
