/*
 * Reads and changes single bits of the current device's flags. Setting a switch to its present
 * value raises nothing, and listeners already see the new flags.
 */
#include "navmesh/Utils.h"

namespace Brightwarp {

bool Utils::IsDebugEnabled(DebugArea area) {
    return (DebugFlags() & static_cast<int32_t>(area)) != 0;
}

void Utils::SetDebugEnabled(DebugArea area, bool enabled) {
    const int32_t bit = static_cast<int32_t>(area);
    const int32_t flags = enabled ? (*s_DebugFlags | bit) : (*s_DebugFlags & ~bit);
    if (flags != *s_DebugFlags) {
        s_DebugFlags = flags;
        OnDebugFlagsChanged->Invoke();
    }
}

}  // namespace Brightwarp
