#include "rooms/people/FollowModeButton.h"

#include "rooms/people/FollowModeController.h"

namespace tessel {

void FollowModeButton::OnPointerEnter(platform::events::PointerEventData&) {
    FollowModeController::HoveredButtonPlayerId = m_PlayerId;
}

void FollowModeButton::OnPointerExit(platform::events::PointerEventData&) {
    ForgetHover();
}

void FollowModeButton::OnDisable() {
    ForgetHover();
}

void FollowModeButton::OnDestroy() {
    ForgetHover();
}

// Another button the pointer went on in the meantime keeps its id.
void FollowModeButton::ForgetHover() {
    if (*FollowModeController::HoveredButtonPlayerId == m_PlayerId) {
        FollowModeController::HoveredButtonPlayerId = FollowModeController::kNoLeader;
    }
}

}  // namespace tessel
