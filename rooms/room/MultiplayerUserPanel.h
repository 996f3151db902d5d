#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Image;
class Toggle;
}  // namespace platform::ui

namespace tessel {

// A panel of one user's follow, block and mute switches; the switches do nothing yet.
class MultiplayerUserPanel : public platform::Behaviour {
public:
    // Scene-set.
    platform::Ref<platform::ui::Toggle> m_FollowUserToggle;
    platform::Ref<platform::ui::Toggle> m_BlockUserToggle;
    platform::Ref<platform::ui::Toggle> m_MuteUserToggle;
    platform::Ref<platform::ui::Image> m_UserImage;

    void OnClickBlockUser(bool) {}
    void OnClickMuteUser(bool) {}
    void OnClickFollowUser(bool) {}

protected:
    void Start() override {}
};

}  // namespace tessel
