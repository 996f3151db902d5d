#pragma once

#include <cstdint>
#include <memory>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayTypes.h"

namespace platform {
class Entity;
namespace ui {
class GraphicRaycaster;
}
}  // namespace platform

namespace tessel {

struct FollowModeView;

// Following a leader in the shared room: the follower goes where the leader goes in the home room,
// into the VR video the leader watches and into the 360 photo the leader opens. Meanwhile only the
// notices and the leader's label react to the pointer. Whom a player follows is its player property
// "LeaderId"; the room's master client can make another player follow it, or stop, by relay events.
class FollowModeController : public SceneSingleton<FollowModeController> {
public:
    static constexpr const char* LEADER_ID_PROP = "LeaderId";
    static constexpr const char* FOLLOW_INFO_TEXT_TEMPLATE =
        "<alpha=#88><size=1.5>Currently following:</size><alpha=#FF>\n";
    static constexpr const char* kAvatarLayer = "Avatar";
    static constexpr int32_t kNoLeader = -1;

    // The actor number of the player the user follows; -1 for nobody.
    static inline platform::PerDevice<int32_t> LeaderId{kNoLeader};
    // The actor number of the avatar whose follow button the pointer is on; -1 for none.
    static inline platform::PerDevice<int32_t> HoveredButtonPlayerId{kNoLeader};
    // The follow button last used to start following.
    static inline platform::PerDevice<platform::Ref<platform::Entity>> LastClickedFollowButton;
    static bool IsFollower() { return *LeaderId != kNoLeader; }

    // Run once following has started (with the leader), and once it has ended.
    platform::Event<int32_t> m_OnFollowPlayer;
    platform::Event<> m_OnUnfollow;
    // Scene-set: the layers the pointer's physics raycasters hit while nobody is followed, and the
    // raycasters of the notification panel and the no-internet notice, which stay usable.
    int32_t m_StandardLayerMask = -1;
    platform::Ref<platform::ui::GraphicRaycaster> m_NotificationRaycaster;
    platform::Ref<platform::ui::GraphicRaycaster> m_InternetNotificationRaycaster;

    // Starts following that player (-1: publishes that the user follows nobody, nothing more).
    void SetLeader(int32_t id);
    void Unfollow();
    // Asks whether to stop following; without the leader in the room, stops at once.
    void ShowUnfollowNotification();
    // Goes where that player is.
    void VisitPlayer(const platform::relay::Player& player);
    // The master client's orders to another player.
    void ForcePlayerToFollowMe(const platform::relay::Player& player);
    void ForcePlayerToUnfollow(const platform::relay::Player& player);
    // Whether a shown avatar label is the leader's.
    bool IsHoveringUnfollowButton() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRelayEvent(const platform::relay::EventData& event);
    void OnPlayerPropertiesChanged(const platform::relay::Player& player,
                                   const platform::relay::Value& changes);
    void OnPlayerLeftRoom(const platform::relay::Player& player);
    void ShowFollowersOf(const platform::relay::Player& player, const platform::relay::Value& leaderValue);
    void FollowLeaderInto(const platform::relay::Player& leader, const platform::relay::Value& changes);
    void RestorePointer();
    void ShowControllersForQuestion(bool shown);

    std::shared_ptr<FollowModeView> m_View;
    SeamInstall<FollowModeView> m_Install{*this};
};

}  // namespace tessel
