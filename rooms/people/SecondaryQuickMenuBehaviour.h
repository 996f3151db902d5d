#pragma once

#include "app/SceneSingleton.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace tessel {

// The quick menu's multiplayer panel. For now it holds the line under the invitation list that
// says nobody can be invited: shown while the list is empty, hidden while it has rows.
class SecondaryQuickMenuBehaviour : public SceneSingleton<SecondaryQuickMenuBehaviour> {
public:
    static constexpr const char* InviteFriendsTitle = "Invite Friends";

    // Scene-set.
    platform::Ref<platform::ui::Text> multiplayerPanelInfo;
};

}  // namespace tessel
