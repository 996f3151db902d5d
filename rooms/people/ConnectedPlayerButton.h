#pragma once

#include <memory>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayTypes.h"
#include "rooms/people/ProfilePicture.h"

namespace platform {
class Entity;
class Texture;
namespace ui {
class CanvasGroup;
class RectangleShape;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

// One other player on the players panel: name, picture, and an options panel with the follow and
// lead actions. Free (hidden, no player) or taken by one remote player.
class ConnectedPlayerButton : public platform::Behaviour {
public:
    static constexpr const char* kFreeName = "ConnectedPlayerButton";
    static constexpr const char* kLeadText = "Lead";
    static constexpr const char* kStopLeadingText = "Stop Leading";
    static constexpr float kPanelSeconds = 0.2f;

    // Scene-set.
    platform::Ref<platform::ui::Text> playerName;  // not used
    platform::Ref<platform::Entity> leadButton;
    platform::Ref<platform::ui::Text> leadButtonText;
    platform::Ref<platform::ui::Text> playerNameText;
    platform::Ref<platform::ui::CanvasGroup> playerOptionsPanel;
    platform::Ref<platform::ui::RectangleShape> playerProfileImage;
    // Shared by every button; never released.
    std::shared_ptr<platform::Texture> defaultAvatarImage;
    platform::Ref<platform::Entity> followingIndicator;
    platform::Ref<platform::ui::Text> followingInfoText;

    // The player shown, none while the button is free.
    std::optional<platform::relay::Player> player;
    // Whether the options panel is open.
    bool _IsActive = false;

    void SetupForPlayer(const platform::relay::Player& shown);
    void SetupAvatarTexture();
    void ResetButton();
    void TryDestroyTexture();
    // The lead action is the room owner's, and only the master client can send its orders: shown
    // exactly when the user is both.
    void ShowLeadButton();
    // That player follows `leader` (none: nobody).
    void ShowFollowing(const platform::relay::Player* leader);
    void OnFollowPlayer();
    void OnClickLeadButton();
    void TogglePlayerPanel();
    void TogglePlayerPanel(bool open);
    const ProfilePicture& Picture() const { return _picture; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    ProfilePicture _picture{this};
};

}  // namespace tessel
