#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace Brightwarp {

// The studio's debug switches, per device. Every debug area is off in the app, so the debug-only
// views and objects stay hidden; developers' tools switch areas on (the runner's navmesh debug).
class Utils {
public:
    enum class DebugArea : int32_t { DebugLocation = 1, DebugNavigation = 2, DebugMesh = 4 };

    static bool IsDebugEnabled(DebugArea area);
    static int32_t DebugFlags() { return *s_DebugFlags; }
    static void SetDebugEnabled(DebugArea area, bool enabled);
    // Raised on the device whose switches changed.
    static inline platform::PerDevice<platform::Event<>> OnDebugFlagsChanged;
    static bool IsIphoneX() { return false; }

private:
    static inline platform::PerDevice<int32_t> s_DebugFlags{0};
};

}  // namespace Brightwarp
