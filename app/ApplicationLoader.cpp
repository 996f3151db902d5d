/*
 * Runs the start of the app: Awake prepares the headset, permissions and platform client, then
 * loads the main scene in the background. The new scene is revealed only when both the load and
 * the avatar are ready. LoadingRoutine and SetAvatarLoaded each set their own flag and check the
 * other's, so whichever comes last starts the fade. After the fade, OnFadedOut lets the held scene
 * activate or, in additive mode, unloads the old one.
 */
#include "app/ApplicationLoader.h"

#include "app/AppConfig.h"
#include "app/BuildManager.h"
#include "app/fades/Fader.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/log/Log.h"
#include "platform/math/Scalar.h"
#include "platform/services/DeviceServices.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Slider.h"

namespace tessel {
namespace {

// Raw headset codes of the first standalone headset with two touch controllers and its successor.
constexpr int32_t kStandaloneHeadset = 8;
constexpr int32_t kStandaloneHeadsetSuccessor = 9;

// Asks only for what is not yet granted and does not wait for the answers, so loading goes on
// meanwhile.
void RequestPermissions() {
    auto& permissions = platform::services::RuntimePermissions::Current();
    for (const char* permission : ApplicationLoader::kPermissions) {
        if (permissions.Check(permission) != platform::services::PermissionResult::Granted) {
            permissions.Request(permission);
        }
    }
}

}  // namespace

float ApplicationLoader::ProgressBarValue(float progress) {
    return progress < 0.85f ? progress * 100.0f : 100.0f;
}

void ApplicationLoader::Awake() {
    auto& headset = platform::HeadsetRuntime::Current();
    int32_t code = headset.HeadsetType();
    // Other headsets keep the tracking space they already have.
    if (code == kStandaloneHeadset || code == kStandaloneHeadsetSuccessor) {
        headset.SetTrackingSpaceType(platform::TrackingSpaceType::RoomScale);
    }
    RequestPermissions();

    auto& platformClient = platform::headsetplatform::PlatformClient::Current();
    platformClient.Initialize(AppConfig::Current().GetString("platform.appId", "0"));
    platformClient.SetRoomInviteAcceptedHandler(&ApplicationLoader::AcceptingInviteCallback);
    const auto& launch = platformClient.GetLaunchDetails();
    platform::Log::Info(std::string("Launch type is: ") +
                        platform::headsetplatform::ToString(launch.launchType));
    platform::Log::Info("Invite from launch details is " + std::to_string(launch.roomId));
    PlatformServiceInitialized = true;

    // Only the visibility depends on local files; LoadingRoutine updates the bar's value whenever
    // there is one.
    if (BuildManager::IsUsingLocalFiles() && m_ProgressBar) {
        m_ProgressBar->entity()->SetActive(true);
    }
    LoadScene(1);
}

// InviteRoomIdAtLaunch changes only when the message holds a valid unsigned number. An error or
// other text leaves the earlier value in place.
void ApplicationLoader::AcceptingInviteCallback(
    const platform::headsetplatform::Message<std::string>& message) {
    if (message.IsError()) {
        platform::Log::Error("Failed to accept invite");
        return;
    }
    const std::string& text = message.Data();
    platform::Log::Info("Launched Invite to join Room: " + text);
    if (auto roomId = platform::text::TryParseUInt64(text)) {
        InviteRoomIdAtLaunch = *roomId;
    } else {
        platform::Log::Warning("Invite room id is not an unsigned number; ignored");
    }
}

void ApplicationLoader::LoadScene(int32_t sceneNumber) {
    m_SceneToLoad = sceneNumber;
    // A negative number is recorded but starts no load.
    if (sceneNumber < 0) {
        return;
    }
    // Remembered before loading starts, because additive mode later has to unload this scene and
    // not the new one.
    _CurrentScene = platform::SceneManager::Current().ActiveScene();
    StartRoutine(LoadingRoutine(sceneNumber));
}

bool ApplicationLoader::LoadCountsAsDone() const {
    if (!_AsyncOperation) {
        return false;
    }
    // A held single-mode load stops at 0.9; an additive one finishes.
    return m_LoadSceneMode == platform::LoadSceneMode::Additive ? _AsyncOperation->IsDone()
                                                                : _AsyncOperation->Progress() >= 0.9f;
}

platform::Routine ApplicationLoader::LoadingRoutine(int32_t sceneNumber) {
    co_await platform::NextFrame{};
    platform::SceneManager::Current().SetBackgroundLoadingPriority(m_LoadThreadPriority);
    _AsyncOperation = platform::SceneManager::Current().LoadSceneAsync(sceneNumber, m_LoadSceneMode);
    // Without an operation the routine ends here and _SceneLoaded stays false.
    if (!_AsyncOperation) {
        co_return;
    }
    if (m_LoadSceneMode == platform::LoadSceneMode::Single) {
        // Keeps the loaded scene from replacing this one before the avatar is ready and the fade
        // has finished; OnFadedOut releases it.
        _AsyncOperation->SetAllowSceneActivation(false);
    }
    float lastProgress = 0;
    while (!LoadCountsAsDone()) {
        co_await platform::NextFrame{};
        float progress = _AsyncOperation->Progress();
        // Updates the bar and the log only when the progress has moved, which avoids a log line on
        // each frame.
        if (!platform::math::Approximately(progress, lastProgress)) {
            _CurrentProgress = progress;
            if (m_ProgressBar) {
                m_ProgressBar->SetValue(ProgressBarValue(progress));
            }
            platform::Log::Info("Loading progress " +
                                std::to_string(static_cast<int>(ProgressBarValue(progress))));
            lastProgress = progress;
        }
    }
    _SceneLoaded = true;
    if (_AvatarLoaded) {
        FadeSceneIn();
    }
}

// The counterpart to the end of LoadingRoutine: if the scene is not loaded yet, this only sets the
// flag and the routine starts the fade later.
void ApplicationLoader::SetAvatarLoaded() {
    platform::Log::Info("Avatar loaded");
    _AvatarLoaded = true;
    if (_SceneLoaded) {
        FadeSceneIn();
    }
}

void ApplicationLoader::FadeSceneIn() {
    // The fade can outlast this object, so the callback holds a checked reference rather than a
    // bare pointer.
    platform::Ref<ApplicationLoader> self(this);
    auto onFaded = [self] {
        if (self) {
            self->OnFadedOut();
        }
    };
    // The continuation runs once, after the last fader went black (at once without faders).
    Fader::FadeOutAll(onFaded, false);
}

void ApplicationLoader::OnFadedOut() {
    platform::Log::Info("Allowing scene activation");
    if (m_LoadSceneMode == platform::LoadSceneMode::Single) {
        if (_AsyncOperation) {
            _AsyncOperation->SetAllowSceneActivation(true);
        }
    } else {
        // In additive mode the new scene is already active beside the old one, so what remains is
        // to remove the old scene after a short delay.
        Invoke("UnloadScene", 0.1f, [this] { UnloadScene(); });
    }
}

void ApplicationLoader::UnloadScene() {
    // Skips the unload if the remembered scene has already gone by the time the delayed call runs.
    if (_CurrentScene.IsLoaded()) {
        platform::SceneManager::Current().UnloadSceneAsync(_CurrentScene.Name());
    }
}

}  // namespace tessel
