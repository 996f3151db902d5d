/*
 * Answers through the owning entity; without one, the device is null and the name an empty string.
 */
#include "platform/core/Component.h"

#include "platform/core/Entity.h"

namespace platform {

Component::~Component() = default;

Device* Component::GetDevice() const {
    return m_Entity ? m_Entity->GetDevice() : nullptr;
}

const std::string& Component::Name() const {
    static const std::string none;
    return m_Entity ? m_Entity->Name() : none;
}

}  // namespace platform
