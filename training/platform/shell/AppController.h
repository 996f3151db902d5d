#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

// Starts the training programme. On its first frame it clears the programme's old settings once,
// picks the backend host by the build's debug flag and starts the loaded session controller, loading
// the "Onboarding" scene beside the current one first when there is none.
//
// The one-time reset deletes only the programme's own settings keys (ProgrammeSettingKeys) and its
// stored tokens, so that settings of the home app in the same store survive.
class AppController : public platform::Behaviour {
public:
    static constexpr const char* kPrefsResetKey = "prefsReset";
    static constexpr const char* kOnboardingScene = "Onboarding";

    // The controller that woke last.
    static AppController* Instance() { return s_Instance.Get().Get(); }

    static std::vector<std::string> ProgrammeSettingKeys();
    // Clears the programme's settings and tokens unless "prefsReset" holds 1, then stores 1.
    static void ResetSettingsOnce();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoadEnd(ISceneLoader* loader, const std::string& currentScene, const std::string& lastScene);
    static void StartLoadedSession();

    static inline platform::PerDevice<platform::Ref<AppController>> s_Instance;
    ISceneLoader* m_Loader = nullptr;
    platform::EventToken m_LoadEndToken = 0;
};

}  // namespace tessel
