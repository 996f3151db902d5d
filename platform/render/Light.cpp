/*
 * Tells whether a light is shown: enabled, attached to an entity and active in the hierarchy.
 */
#include "platform/render/Light.h"

#include "platform/core/Entity.h"

namespace platform {

bool Light::IsShown() const {
    return m_Enabled && entity() && entity()->ActiveInHierarchy();
}

}  // namespace platform
