#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform {
class Collider;
class Entity;
namespace headsetplatform {
class PlatformAvatar;
}
namespace relay {
struct Player;
}
namespace ui {
class GraphicRaycaster;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class FollowModeButton;

// The label over a remote avatar: a follow button, shown while the pointer is on the avatar. The
// pointer finds the avatar by a collider at its chest, moved there once the avatar's assets load.
class AvatarUiController : public platform::Behaviour,
                           public platform::events::PointerEnterHandler,
                           public platform::events::PointerExitHandler {
public:
    static constexpr const char* kChestJointPath = "body/body_renderPart_0/root_JNT/body_JNT/chest_JNT";
    // Real seconds between the avatar's assets loading and the collider moving to its chest.
    static constexpr double kSetupDelay = 0.1;
    static constexpr const char* kFollowText = "Follow";
    static constexpr const char* kUnfollowText = "Unfollow";

    // Every live label of the device, oldest first.
    static inline platform::PerDevice<std::vector<AvatarUiController*>> AllAvatarUiControllers;

    // Scene-set (on the remote avatar's template).
    platform::Ref<platform::Collider> m_Collider;
    platform::Ref<platform::Entity> m_UiContainer;
    platform::Ref<platform::ui::GraphicRaycaster> m_Raycaster;
    platform::Ref<FollowModeButton> m_FollowButton;
    platform::Ref<platform::ui::Text> m_FollowButtonText;
    platform::Ref<platform::headsetplatform::PlatformAvatar> m_Avatar;
    int32_t m_FollowerFontSize = 10;
    int32_t m_NormalFontSize = 14;
    // The actor number of the avatar's player.
    int32_t m_PlayerId = -1;

    void SetupForPlayer(const platform::relay::Player& player);
    void OnClickFollow();
    // That player follows `leader`: the button says whom, and cannot be clicked.
    void SetAsFollowerOfPlayer(const platform::relay::Player& leader);
    void SetAsNotFollower();
    void SetFollowText(const char* text);

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    // Keeps the label turned to the viewer, so that it reads (and can be pointed at) from every seat.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnAssetsLoaded();
    void AttachColliderToChest();
    void ShowUi(bool shown);
};

}  // namespace tessel
