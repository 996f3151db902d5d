/*
 * Reads and writes one field on an object through the function pointers chosen when its class was
 * described. Self comes first in each accessor: it turns the object's address into that of the
 * part belonging to the declaring class.
 */
#include "platform/reflection/FieldInfo.h"

#include "platform/reflection/ClassInfo.h"

namespace platform::reflection {

FieldInfo::FieldInfo(std::string name, const TypeInfo& declared,
                     std::vector<std::shared_ptr<const Attribute>> attributes, Operations operations,
                     const ClassInfo& owner)
    : m_Name(std::move(name)),
      m_Declared(declared),
      m_Attributes(std::move(attributes)),
      m_Operations(operations),
      m_Owner(owner) {}

void* FieldInfo::Self(const ObjectRef& object) const {
    void* address = object.Address();
    if (!address || !object.Class()) {
        return nullptr;
    }
    // The operations cast this pointer straight to the owner type, so the upcast is essential for
    // inherited fields. It gives null if the object's class is not the owner or derived from it.
    return object.Class()->UpCast(address, m_Owner);
}

Box FieldInfo::Get(const ObjectRef& object) const {
    const void* self = Self(object);
    return self ? m_Operations.get(self) : Box();
}

bool FieldInfo::Set(const ObjectRef& object, const Box& value) const {
    void* self = Self(object);
    return self && value.HasValue() && m_Operations.set(self, value);
}

ObjectRef FieldInfo::Nested(const ObjectRef& object) const {
    void* self = Self(object);
    if (!self || !m_Operations.address) {
        return {};
    }
    // Inner passes on the object's life block, so the nested reference goes dead together with its
    // owner.
    return object.Inner(m_Operations.address(self), *m_Operations.recordClass());
}

json::OrderedJson FieldInfo::ToJson(const ObjectRef& object) const {
    const void* self = Self(object);
    // A dead object or an unserialised field gives a JSON null.
    return self && m_Operations.toJson ? m_Operations.toJson(self) : json::OrderedJson();
}

bool FieldInfo::FromJson(const ObjectRef& object, const json::OrderedJson& member) const {
    void* self = Self(object);
    return self && m_Operations.fromJson && m_Operations.fromJson(self, member);
}

}  // namespace platform::reflection
