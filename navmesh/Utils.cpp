#include "navmesh/Utils.h"

namespace Brightwarp {

bool Utils::IsDebugEnabled(DebugArea area) {
    return (DebugFlags() & static_cast<int32_t>(area)) != 0;
}

}  // namespace Brightwarp
