#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace Kettleforge {

// Sets the frame-rate policy of a phone build when its scene starts: 60 frames per second and no
// waiting for the display's vertical sync.
class MobileAppEnvSetup : public platform::Behaviour {
public:
    static constexpr int32_t kTargetFrameRate = 60;
    static constexpr int32_t kVSyncCount = 0;

protected:
    void Start() override;
};

}  // namespace Kettleforge
