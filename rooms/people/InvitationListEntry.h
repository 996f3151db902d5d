#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformRecords.h"
#include "platform/http/HttpOperation.h"
#include "rooms/people/ProfilePicture.h"

namespace platform {
class Texture;
namespace ui {
class Button;
class RectangleShape;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class MultiplayerPhotonOculusController;

// Where an invitation row stands; only Online and InvitePending change the row.
enum class ActivityStatus : int32_t { None = 0, Offline = 1, Online = 2, InvitePending = 3, Connected = 4 };

// One friend of the invitation list: name, presence, profile picture and an invite button.
class InvitationListEntry : public platform::Behaviour {
public:
    static constexpr const char* PlayerOffline = "Offline";
    static constexpr const char* PlayerReadyForInvite = "Invite to Tessel";
    static constexpr const char* InvitedPlayerConfirm = "Sent Invite!";
    static constexpr const char* PlayerConnected = "In Room";
    static constexpr const char* kTextureProperty = "_Texture";

    platform::Ref<MultiplayerPhotonOculusController> _multiplayerPhotonOculusController;
    platform::headsetplatform::PlatformUser associatedUser;
    // Scene-set.
    platform::Ref<platform::ui::Text> playerName;
    platform::Ref<platform::ui::Text> playerActivityStatus;
    platform::Ref<platform::ui::RectangleShape> playerProfileImage;
    platform::Ref<platform::ui::Button> invitePlayerButton;
    std::shared_ptr<platform::Texture> defaultAvatarImage;

    platform::Ref<platform::ui::Text> _invitePlayerText;
    // The picture's download, aborted when the row goes.
    ProfilePicture _picture{this};
    ActivityStatus activityStatus = ActivityStatus::Online;

    // Shows the user's name, presence and picture (the default one without a usable address).
    void SetupForUser(const platform::headsetplatform::PlatformUser& user);
    void OnClickInviteUser();
    void SetActivityStatus(ActivityStatus status);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowInviteButton(bool clickable, const char* label);
};

}  // namespace tessel
