#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformRecords.h"
#include "platform/scenes/SceneManager.h"

namespace platform::ui {
class Slider;
}

namespace tessel {

// The loader scene's component: prepares the headset and the platform service, keeps the room of an
// accepted invitation, and brings up the home scene behind a progress bar and a fade.
class ApplicationLoader : public platform::Behaviour {
public:
    // Platform room id of an accepted invitation; 0 means none. The room controller takes it once.
    static inline platform::PerDevice<uint64_t> InviteRoomIdAtLaunch;
    // Set once Awake has initialised the headset platform's service; the room controller reads it
    // as its IsOculusPlatformInitialized.
    static inline platform::PerDevice<bool> PlatformServiceInitialized;

    static constexpr const char* kPermissions[] = {"android.permission.RECORD_AUDIO",
                                                   "android.permission.READ_EXTERNAL_STORAGE",
                                                   "android.permission.WRITE_EXTERNAL_STORAGE"};

    // Scene-set fields.
    platform::Ref<platform::ui::Slider> m_ProgressBar;  // 0 to 100
    platform::LoadSceneMode m_LoadSceneMode = platform::LoadSceneMode::Single;
    platform::LoadPriority m_LoadThreadPriority = platform::LoadPriority::Normal;

    int32_t m_SceneToLoad = 0;

    // Loads a scene by build index behind the bar; negative numbers store the number and load nothing.
    void LoadScene(int32_t sceneNumber);
    void LoadFirstScene() { LoadScene(1); }
    // The avatar shown during loading is ready; together with the finished load it starts the fade.
    void SetAvatarLoaded();
    // Handler of the platform's room-invite-accepted notification.
    static void AcceptingInviteCallback(const platform::headsetplatform::Message<std::string>& message);
    // Unloads the scene that was active when loading began (additive mode).
    void UnloadScene();

    // The bar's value for a load progress: progress x 100 below 0.85, 100 from 0.85 on.
    static float ProgressBarValue(float progress);

    bool SceneLoaded() const { return _SceneLoaded; }
    bool AvatarLoaded() const { return _AvatarLoaded; }
    float CurrentProgress() const { return _CurrentProgress; }

protected:
    void Awake() override;

private:
    platform::Routine LoadingRoutine(int32_t sceneNumber);
    bool LoadCountsAsDone() const;
    void FadeSceneIn();
    void OnFadedOut();

    std::shared_ptr<platform::SceneOperation> _AsyncOperation;
    platform::Scene _CurrentScene;
    bool _AvatarLoaded = false;
    bool _SceneLoaded = false;
    float _CurrentProgress = 0;
};

}  // namespace tessel
