/*
 * Switches its object on or off once, at start, by its debug area.
 */
#include "navmesh/diagnostics/BWDebugOnlyObject.h"

#include "platform/core/Entity.h"

namespace Brightwarp {

void BWDebugOnlyObject::Start() {
    entity()->SetActive(Utils::IsDebugEnabled(RequiredArea));
}

}  // namespace Brightwarp
