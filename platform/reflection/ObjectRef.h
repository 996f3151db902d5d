#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Object.h"
#include "platform/reflection/TypeInfo.h"

namespace platform::reflection {

// A reference to one object for reflection: its address, its field table and, when the object is (or
// lives inside) an entity or component, that owner's life block. It owns nothing: once the owner has
// been removed from its device `IsAlive` reads false and the address must not be used. A record that
// no entity or component owns (a test's local, a static) is alive for as long as its holder says.
class ObjectRef {
public:
    ObjectRef() = default;

    // The object with the field table of its run-time class when that class was described, else the
    // table of T.
    template <class T>
    static ObjectRef Of(T& object) {
        ObjectRef ref;
        ref.m_Address = &object;
        ref.m_Class = &ClassOf<T>();
        if constexpr (std::is_polymorphic_v<T>) {
            if (const TypeInfo* runtime = TypeInfo::Find(typeid(object)); runtime && runtime->Class()) {
                ref.m_Address = dynamic_cast<void*>(&object);
                ref.m_Class = runtime->Class();
            }
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            const Object& owner = object;
            ref.m_Life = owner.Life();
            ref.m_Identity = std::to_string(owner.InstanceId());
        } else {
            ref.m_Identity = AddressIdentity(ref.m_Address, *ref.m_Class);
        }
        return ref;
    }

    // An object held inside this one (a nested record): it shares this object's life.
    ObjectRef Inner(void* address, const ClassInfo& type) const;

    void* Address() const { return IsAlive() ? m_Address : nullptr; }
    const ClassInfo* Class() const { return m_Class; }
    bool IsAlive() const { return m_Address && (!m_Life || m_Life->alive); }
    explicit operator bool() const { return m_Address != nullptr; }
    bool operator==(const ObjectRef& other) const {
        return m_Address == other.m_Address && m_Class == other.m_Class;
    }

    // A text that no other live object shares: an entity's or component's instance id, else the
    // address with the class's name.
    const std::string& Identity() const { return m_Identity; }

private:
    static std::string AddressIdentity(const void* address, const ClassInfo& type);

    void* m_Address = nullptr;
    const ClassInfo* m_Class = nullptr;
    std::shared_ptr<LifeBlock> m_Life;
    std::string m_Identity;
};

}  // namespace platform::reflection
