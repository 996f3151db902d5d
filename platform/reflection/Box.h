#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "platform/reflection/TypeInfo.h"

namespace platform::reflection {

// One value read from or written to a field, with the record of its run-time type: for a handle to a
// polymorphic object that is the type of the object it points to, not of the declared pointee. An
// empty box stands for "no value".
class Box {
public:
    Box() = default;

    template <class T>
    static Box Of(T value) {
        Box box;
        box.m_Stored = &TypeOf<T>();
        box.m_Value = std::move(value);
        box.m_Type = box.m_Stored->m_Operations.runtimeType
                         ? box.m_Stored->m_Operations.runtimeType(box.m_Value)
                         : box.m_Stored;
        return box;
    }

    bool HasValue() const { return m_Stored != nullptr; }
    // The run-time type of the value; null for an empty box and for a handle to nothing.
    const TypeInfo* Type() const { return m_Type; }
    // The type the value is held as (a handle's own type rather than its pointee's).
    const TypeInfo* StoredType() const { return m_Stored; }

    // The value when it is held as exactly T, else null.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&m_Value);
    }

    // The value's text: integers in decimal, floats in their shortest general form ("5", "3.1415"),
    // "True"/"False", an enumeration member's name, a record's own text or its type's name. Empty for
    // an empty box.
    std::string ToText() const;

    const std::any& Raw() const { return m_Value; }

private:
    friend class TypeInfo;

    std::any m_Value;
    const TypeInfo* m_Stored = nullptr;
    const TypeInfo* m_Type = nullptr;
};

}  // namespace platform::reflection
