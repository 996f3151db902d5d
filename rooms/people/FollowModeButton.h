#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform::ui {
class Button;
}

namespace tessel {

// The follow button on an avatar's label. While the pointer is on it, a click is the button's own
// and not the question whether to stop following.
class FollowModeButton : public platform::Behaviour,
                         public platform::events::PointerEnterHandler,
                         public platform::events::PointerExitHandler {
public:
    platform::Ref<platform::ui::Button> m_Button;
    // The actor number of the avatar's player.
    int32_t m_PlayerId = -1;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ForgetHover();
};

}  // namespace tessel
