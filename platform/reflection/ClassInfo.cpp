/*
 * Walks the chain of base tables to list fields, find one by name, test descent and adjust object
 * addresses.
 */
#include "platform/reflection/ClassInfo.h"

namespace platform::reflection {

// The pointers stay valid as m_Fields is a deque, which does not move elements when it grows at
// the end.
std::vector<const FieldInfo*> ClassInfo::Fields() const {
    std::vector<const FieldInfo*> fields = m_Base ? m_Base->Fields() : std::vector<const FieldInfo*>();
    for (const FieldInfo& field : m_Fields) {
        fields.push_back(&field);
    }
    return fields;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    // Bases come first, so if a derived class reuses a name, the base's field is found.
    for (const FieldInfo* field : Fields()) {
        if (field->Name() == name) {
            return field;
        }
    }
    return nullptr;
}

void* ClassInfo::UpCast(void* address, const ClassInfo& target) const {
    const ClassInfo* current = this;
    while (current && current != &target) {
        // Each step may shift the address, so casts are applied one level at a time.
        address = current->m_ToBase ? current->m_ToBase(address) : nullptr;
        current = current->m_Base;
    }
    return current ? address : nullptr;
}

bool ClassInfo::IsOrDerivesFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->m_Base) {
        if (c == &other) {
            return true;
        }
    }
    return false;
}

}  // namespace platform::reflection
