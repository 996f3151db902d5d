/*
 * Polls the reachability verifier from a routine and moves between two states, held in
 * m_IsNotificationActive. A long enough loss hides the interface, puts the panel before the camera
 * and cuts the pointer; a restored connection reloads what depends on it and then gives the
 * pointer back. Both directions go through ToggleControls, which saves the physics raycasters'
 * masks on the way off and uses them on the way on.
 */
#include "home/NoInternetDetectedNotification.h"

#include <cmath>

#include "app/fades/Fader.h"
#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "content/TesselApiController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ReachabilityVerifier.h"

namespace tessel {
namespace {

// A tolerance for reading the offline time as zero, in place of an exact comparison of doubles:
// 0.0 counts as back online, 0.5 does not.
constexpr double kBackOnlineSeconds = 0.01;

// The notice as the back button sees it.
class NoticeView final : public NoInternetNoticeView {
public:
    explicit NoticeView(NoInternetDetectedNotification* notice) : m_Notice(notice) {}
    bool Exists() const override { return static_cast<bool>(m_Notice); }
    // The reference is tested first, so an empty one reads as no active notice.
    bool m_IsNotificationActive() const override { return m_Notice && m_Notice->m_IsNotificationActive; }

private:
    platform::Ref<NoInternetDetectedNotification> m_Notice;
};

}  // namespace

void NoInternetDetectedNotification::Awake() {
    m_View = std::make_shared<NoticeView>(this);
    Seam<NoInternetNoticeView>::Set(m_Install, m_View);
}

void NoInternetDetectedNotification::Start() {
    if (m_NoInternetPanel) {
        m_NoInternetPanel->SetActive(false);
    }
    // Looked up once. Without a verifier each Check returns early and the notice never shows.
    m_Verifier = platform::Ref<platform::services::ReachabilityVerifier>(
        platform::FindFirst<platform::services::ReachabilityVerifier>());
    StartRoutine("CheckOfflineTimer", CheckOfflineTimer());
}

// The first check runs at once, the next ones kCheckSeconds apart. A loss 1 s after a check reads
// 4 s at the next one, too little, and 9 s at the one after, which shows the notice.
platform::Routine NoInternetDetectedNotification::CheckOfflineTimer() {
    while (true) {
        Check();
        co_await m_Wait;
    }
}

void NoInternetDetectedNotification::Check() {
    platform::services::ReachabilityVerifier* verifier = m_Verifier.Get();
    if (!verifier) {
        return;
    }
    if (platform::Device::Current()->Application().isEditor) {
        verifier->ForceVerify();
    }
    const double offline = verifier->TimeWithoutConnection();
    // The flag lets each change happen once per loss. A reading between the two thresholds, such
    // as 3 s, changes nothing in either state.
    if (!m_IsNotificationActive && offline >= NoInternetCountLimit) {
        ShowNotice();
    } else if (m_IsNotificationActive && std::abs(offline) < kBackOnlineSeconds) {
        Recover();
    }
}

void NoInternetDetectedNotification::ShowNotice() {
    platform::Log::Info("Offline notice: no internet connection, the pointer reaches only the notice");
    Fader::FadeInAll(nullptr, false);
    Seam<TesselUiView>::Get().HideAllUi();
    m_IsNotificationActive = true;
    if (m_NoInternetPanel) {
        m_NoInternetPanel->SetActive(true);
        CameraController::PositionObjectInFrontOfCamera(m_NoInternetPanel.Get(), kNoticeDistance);
    }
    ToggleControls(false);
}

// What was hidden when the connection went stays hidden: the user opens it again.
void NoInternetDetectedNotification::Recover() {
    platform::Log::Info("Offline notice: connection back, reloading the session, the photos and the room");
    // Without a controller only the session request is skipped; the photos and the room still
    // reload.
    if (TesselApiController* api = TesselApiController::Instance()) {
        api->GetLoggedInUser();
    }
    Seam<FamilyPhotosView>::Get().ReloadContent();
    Seam<MultiplayerControllerView>::Get().CreateNewRoom();
    m_IsNotificationActive = false;
    if (m_NoInternetPanel) {
        m_NoInternetPanel->SetActive(false);
    }
    ToggleControls(true);
    platform::Log::Info("Offline notice: hidden, the pointer works again");
}

// Switching off disables every graphic raycaster but the notice's own, which is left as it is both
// ways. Switching on brings back all of them, or for a follower just the follow mode panel: a menu
// then gets true && !true, so it stays off.
void NoInternetDetectedNotification::ToggleControls(bool isEnabled) {
    const bool following = Seam<FollowModeView>::Get().IsFollower();
    for (platform::ui::GraphicRaycaster* raycaster : platform::pointerkit::KitGraphicRaycaster::Instances()) {
        if (raycaster == m_NotificationRaycaster.Get()) {
            continue;
        }
        const bool followMode = raycaster == m_FollowModeRaycaster.Get();
        raycaster->SetEnabled(followMode ? isEnabled : isEnabled && !following);
    }
    for (platform::events::PhysicsRaycaster* raycaster :
         platform::pointerkit::KitPhysicsRaycaster::Instances()) {
        if (!isEnabled) {
            // try_emplace keeps the first mask saved. With a mask of 0x5, a second switch-off in a
            // row finds the nothing mask in place, and an overwrite would lose the 0x5.
            m_MasksBeforeOff.try_emplace(raycaster, raycaster->eventMask);
            raycaster->eventMask = m_NothingLayerMask;
        } else {
            raycaster->eventMask = EnabledEventMask(raycaster, following);
        }
    }
    // Cleared only after the loop, because EnabledEventMask reads the saved masks, and so that the
    // next switch-off records fresh ones.
    if (isEnabled) {
        m_MasksBeforeOff.clear();
    }
}

// Picks in order: the Avatar layer for a follower, the standard mask if there is one, the mask
// saved at switch-off, and for a raycaster with no saved mask the one it has now.
int32_t NoInternetDetectedNotification::EnabledEventMask(platform::events::PhysicsRaycaster* raycaster,
                                                         bool following) const {
    if (following) {
        return platform::LayerMask::GetMask({"Avatar"});
    }
    if (auto standard = Seam<FollowModeView>::Get().m_StandardLayerMask()) {
        return *standard;
    }
    auto before = m_MasksBeforeOff.find(raycaster);
    return before != m_MasksBeforeOff.end() ? before->second : raycaster->eventMask;
}

void NoInternetDetectedNotification::CloseTessel() {
    platform::services::SystemActions::Current().Quit();
}

void NoInternetDetectedNotification::OpenWifiSettings() {
    platform::services::SystemActions::Current().OpenWifiSettings();
}

}  // namespace tessel
