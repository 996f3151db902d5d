#include "training/platform/screens/LandingScreen.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/shell/DataManager.h"

namespace tessel {

using Mindloft::REST::RestService;
namespace Data = Mindloft::REST::Data;

void LandingScreen::Enable(bool enable) {
    if (enable && !_languages) {
        RequestLanguages();
    }
    entity()->SetActive(enable);
}

void LandingScreen::UI_ButtonLogin_Click() {
    if (OpenLogin) {
        OpenLogin(this);
    }
}

void LandingScreen::UI_ButtonRegister_Click() {
    if (OpenRegister) {
        OpenRegister(this);
    }
}

void LandingScreen::RequestLanguages() {
    Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
    RestService* service = manager ? manager->Service() : nullptr;
    if (!service) {
        platform::Log::Error("LandingScreen: no data service; the language list cannot be requested");
        return;
    }
    if (Onboarding::LoadingScreen* loading = _loadingScreen.Get()) {
        loading->Enable(this);
    }
    platform::Ref<LandingScreen> self(this);
    service->GetLanguages(
        [self](const RestService::RequestPtr&, const std::optional<std::vector<Data::Language>>& languages) {
            if (self) {
                self->OnLanguages(languages);
            }
        });
}

void LandingScreen::OnLanguages(const std::optional<std::vector<Data::Language>>& languages) {
    if (Onboarding::LoadingScreen* loading = _loadingScreen.Get()) {
        loading->Disable(this);
    }
    if (!languages) {
        return;
    }
    _languages = languages;
    if (Mindloft::UI::LanguageSelector* selector = _languageSelector.Get()) {
        selector->SetLocales(*_languages);
    }
}

}  // namespace tessel
