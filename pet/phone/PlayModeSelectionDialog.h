#pragma once

#include "pet/entry/PlayerFacade.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

// The panel that switches between playing alone and playing with others on the same Wi-Fi network.
class PlayModeSelectionDialog : public platform::Behaviour {
public:
    using PlayMode = PlayerFacade::PlayMode;

    static constexpr const char* IN_SINGLE_PLAYER_SWITCH_TO_MULTIPLAYER_PROMPT =
        "You're in Single Player mode.\nSelect Multiplayer to switch.";
    static constexpr const char* IN_SINGLE_PLAYER_SWITCH_NO_MULTIPLAYER_PROMPT =
        "You're in Single Player mode.\nMultiplayer requires wifi.";
    static constexpr const char* IN_MULTIPLAYER_PLAYER_SWITCH_TO_SINGLE_PROMPT =
        "You're in Multiplayer mode.\nSelect Single Player to switch.";
    static constexpr const char* SELECT_SINGLE_PLAYER_OR_MULTIPLAYER_PROMPT =
        "Select Single Player or Multiplayer to start playing.";
    static constexpr const char* SELECT_SINGLE_PLAYER_NO_MULTIPLAYER_PROMPT =
        "Select Single Player to start. Multiplayer requires wifi.";

    platform::Ref<platform::Entity> SinglePlayerSelectionButton;
    platform::Ref<platform::ui::Image> SinglePlayerButtonDivider;
    platform::Ref<platform::Entity> MultiplayerSelectionButton;
    platform::Ref<platform::Entity> ModeSelectionCancelButton;
    platform::Ref<platform::ui::Button> ScrimCancelButton;
    platform::Ref<platform::ui::Text> CurrentModeIndicationText;

    // Raised with true when the panel opens and false when it closes.
    static inline platform::PerDevice<platform::Event<bool>> OnPlayModeSelectionDialogChanged;

    // On the local network (Wi-Fi), where multiplayer can find other players.
    static bool MPAllowed();

    void SinglePlayerSelectionButtonPressed();
    void MultiplayerSelectionButtonPressed();
    void ModeSelectionCancelButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PlayerFacade* MyPlayerFacade();
    void SetUpFor(PlayMode mode);
    void SetPrompt(PlayMode mode);
    void Close();

    platform::Ref<PlayerFacade> myPlayerFacade;
};

}  // namespace tessel
