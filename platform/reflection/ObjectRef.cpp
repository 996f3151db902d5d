#include "platform/reflection/ObjectRef.h"

#include <cstdint>

#include "platform/reflection/ClassInfo.h"

namespace platform::reflection {

ObjectRef ObjectRef::Inner(void* address, const ClassInfo& type) const {
    ObjectRef inner;
    inner.m_Address = address;
    inner.m_Class = &type;
    inner.m_Life = m_Life;
    inner.m_Identity = AddressIdentity(address, type);
    return inner;
}

std::string ObjectRef::AddressIdentity(const void* address, const ClassInfo& type) {
    // A record and the first record inside it can share an address; the class tells them apart.
    return std::to_string(reinterpret_cast<uintptr_t>(address)) + ":" + type.Type().Name();
}

}  // namespace platform::reflection
