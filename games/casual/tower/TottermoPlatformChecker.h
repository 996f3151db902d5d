#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

// Hides the demo panel on the one headset type that has the full game.
class TottermoPlatformChecker : public platform::Behaviour {
public:
    static constexpr int32_t kFullGameHeadset = 8;

    platform::Ref<platform::Entity> demoPanel;

protected:
    void Awake() override;
};

}  // namespace tessel
