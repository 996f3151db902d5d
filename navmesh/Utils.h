#pragma once

#include <cstdint>

namespace Brightwarp {

// The studio's debug switches. Every debug area is off in this app: the debug-only views and
// objects stay hidden.
class Utils {
public:
    enum class DebugArea : int32_t { DebugLocation = 1, DebugNavigation = 2, DebugMesh = 4 };

    static bool IsDebugEnabled(DebugArea area);
    static int32_t DebugFlags() { return 0; }
    static bool IsIphoneX() { return false; }
};

}  // namespace Brightwarp
