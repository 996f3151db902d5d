#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace tessel {

class PlayerCamera;

// Keeps the root of the training interface at the player's eye height: when it wakes, when it is
// enabled, and at every recentre of the player's camera (with the height the recentre reports).
class MainUI : public platform::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHeight(float height);

    platform::Ref<PlayerCamera> m_Camera;
    platform::EventToken m_RecenterToken = 0;
};

}  // namespace tessel
