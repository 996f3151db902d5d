#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
}
namespace platform::events {
class PhysicsRaycaster;
}
namespace platform::services {
class ReachabilityVerifier;
}
namespace platform::ui {
class GraphicRaycaster;
}

namespace tessel {

struct NoInternetNoticeView;

// Puts a notice in front of the user after 5 seconds without internet, with the pointer working on
// the notice alone; when the connection returns it takes the notice away and reloads the session,
// the family photos and the shared room.
class NoInternetDetectedNotification : public platform::Behaviour {
public:
    // Seconds without connection before the notice shows.
    static constexpr double NoInternetCountLimit = 5;
    static constexpr double kCheckSeconds = 5;
    static constexpr float kNoticeDistance = 0.95f;

    // Set in the scene.
    platform::Ref<platform::Entity> m_NoInternetPanel;
    int32_t m_NothingLayerMask = 0;
    platform::Ref<platform::ui::GraphicRaycaster> m_NotificationRaycaster;
    platform::Ref<platform::ui::GraphicRaycaster> m_FollowModeRaycaster;

    bool m_IsNotificationActive = false;

    void CloseTessel();
    void OpenWifiSettings();
    void ToggleControls(bool isEnabled);

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine CheckOfflineTimer();
    void Check();
    void ShowNotice();
    void Recover();
    int32_t EnabledEventMask(platform::events::PhysicsRaycaster* raycaster, bool following) const;

    platform::Ref<platform::services::ReachabilityVerifier> m_Verifier;
    platform::WaitForSecondsRealtime m_Wait{kCheckSeconds};
    // The masks the physics raycasters had when the pointer was switched off.
    std::map<platform::events::PhysicsRaycaster*, int32_t> m_MasksBeforeOff;
    std::shared_ptr<NoInternetNoticeView> m_View;
    SeamInstall<NoInternetNoticeView> m_Install{*this};
};

}  // namespace tessel
