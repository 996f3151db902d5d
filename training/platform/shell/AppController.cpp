/*
 * Brings the training session up in a fixed order: settings reset, backend host, then session. If
 * a session controller is already loaded it starts at once; otherwise Start subscribes to the
 * scene loader, requests the scene and leaves the rest to OnLoadEnd. Both paths end in
 * StartLoadedSession. The loader pointer and event token are kept so that OnDestroy can
 * unsubscribe.
 */
#include "training/platform/shell/AppController.h"

#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "training/platform/EnumUtils.h"
#include "training/platform/shell/AppConfig.h"
#include "training/platform/shell/AppSessionController.h"
#include "training/platform/shell/GameType.h"
#include "training/platform/shell/ServerConfig.h"
#include "training/platform/ui/ThemeManager.h"

namespace tessel {

std::vector<std::string> AppController::ProgrammeSettingKeys() {
    std::vector<std::string> keys = {"username",
                                     "firstName",
                                     "lastName",
                                     "locale",
                                     "musicVolume",
                                     "sfxVolume",
                                     "quenda_memorywall_data",
                                     "quenda_memorywall_meta"};
    // Adds six keys per game. An entry named "Foo" with value 7 gives quenda_Foo_tutorial,
    // quenda_Foo_data and quenda_Foo_meta, then the same three with 7 in place of Foo.
    for (const auto& entry : platform::EnumNames<Mindloft::Enums::GameType>::entries) {
        std::string name(entry.name);
        std::string id = std::to_string(static_cast<int32_t>(entry.value));
        // The offline service keys tutorials by game id and records by game name.
        for (const std::string& part : {name, id}) {
            keys.push_back("quenda_" + part + "_tutorial");
            keys.push_back("quenda_" + part + "_data");
            keys.push_back("quenda_" + part + "_meta");
        }
    }
    return keys;
}

void AppController::ResetSettingsOnce() {
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    // A missing key reads as -1, so a first run goes on to the reset.
    if (settings.GetInt(kPrefsResetKey, -1) == 1) {
        return;
    }
    for (const std::string& key : ProgrammeSettingKeys()) {
        settings.DeleteKey(key);
    }
    TrainingSeams::Tokens().DeleteAllTokens();
    // Marked only after the deletions, so a run that stops before this point deletes again at the
    // next start.
    settings.SetInt(kPrefsResetKey, 1);
    settings.Save();
}

void AppController::Awake() {
    s_Instance = platform::Ref<AppController>(this);
    Mindloft::ThemeManager::Register();
}

void AppController::Start() {
    ResetSettingsOnce();
    ServerConfig::Setup(training::AppConfig::IsDebugBuild());
    if (platform::FindFirst<AppSessionController>() != nullptr) {
        StartLoadedSession();
        return;
    }
    m_Loader = TrainingSeams::SceneLoader.Get();
    if (m_Loader == nullptr) {
        platform::Log::Error("No scene loader to load \"Onboarding\"; the training session does not start");
        return;
    }
    // Subscribed before Load, so even a load that finishes at once is noticed.
    m_LoadEndToken = m_Loader->LoadEnd().Add([this](ISceneLoader* loader, std::string current,
                                                    std::string last) { OnLoadEnd(loader, current, last); },
                                             this);
    m_Loader->Load(kOnboardingScene, false);
}

void AppController::OnDestroy() {
    // The loader isn't owned and may have gone or been replaced; it is used only if it is still
    // the registered one.
    if (m_Loader != nullptr && m_Loader == TrainingSeams::SceneLoader.Get()) {
        m_Loader->LoadEnd().Remove(m_LoadEndToken);
    }
    m_Loader = nullptr;
}

void AppController::OnLoadEnd(ISceneLoader* /*loader*/, const std::string& currentScene,
                              const std::string& /*lastScene*/) {
    // Other scenes' loads are announced here too. The subscription lasts until OnDestroy, so each
    // later load of this scene starts the session again.
    if (currentScene == kOnboardingScene) {
        StartLoadedSession();
    }
}

void AppController::StartLoadedSession() {
    if (AppSessionController* session = platform::FindFirst<AppSessionController>()) {
        session->StartSession();
    }
}

}  // namespace tessel
