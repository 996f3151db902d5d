#pragma once

#include <memory>
#include <vector>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayTypes.h"

namespace platform {
class Entity;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class ConnectedPlayerButton;
struct PlayersPanelView;

// The players panel of the quick menu: a button for each other player in the relay room, the invite
// title with how many others there are, the disconnect button and whose room the user is in.
class ActivePlayerUIPanel : public SceneSingleton<ActivePlayerUIPanel> {
public:
    static constexpr const char* kInviteFriends = "Invite Friends";
    static constexpr const char* kInviteFriendsCount = "Invite Friends ({0}/{1})";
    static constexpr const char* kInviteFriendsFull = "Invite Friends <alpha=#66>(Full 3/3)";
    static constexpr const char* kConnectedToPrefix =
        "<alpha=#50><size=1.5>Connected to:</size><alpha=#90>\n";
    static constexpr const char* kConnectedToSuffix = "'s Tessel";
    // Where the buttons sit with exactly one other player.
    static constexpr float kTwoPlayersListX = 19.5f;

    // Scene-set.
    platform::Ref<platform::ui::RectTransform> playerListTransform;
    platform::Ref<platform::Entity> multiplayerButton;
    platform::Ref<platform::Entity> disconnectButton;
    platform::Ref<platform::ui::Text> connectedRoomText;
    platform::Ref<platform::Entity> inviteBtn;
    platform::Ref<platform::ui::Text> inviteFriendsTitle;
    std::vector<platform::Ref<ConnectedPlayerButton>> allPlayerButtons;

    void OnRoomUpdate();
    void OnDisconnectClicked();
    void OnPlayerIconClicked(ConnectedPlayerButton* button);
    // Developer hooks.
    void TestConnect() { OnRoomUpdate(); }
    void TestDisconnect() { OnLeftRoom(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnJoinedRoom();
    void OnLeftRoom();
    void OnPlayerEnteredRoom(const platform::relay::Player& player);
    void OnPlayerLeftRoom(const platform::relay::Player& player);
    void OnMasterClientSwitched(const platform::relay::Player& master);
    void ResetAllButtons();
    void ShowArrival(const platform::relay::Player& player);
    void ShowOwnerLine(const platform::relay::Room& room);

    std::shared_ptr<PlayersPanelView> m_View;
    SeamInstall<PlayersPanelView> m_Install{*this};
};

}  // namespace tessel
