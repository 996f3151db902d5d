#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/json/Json.h"
#include "platform/reflection/Attribute.h"
#include "platform/reflection/Box.h"
#include "platform/reflection/ObjectRef.h"

namespace platform::reflection {

// One public field of a described class: its name, declared type and attributes, and boxed reading
// and writing on an object of the class (or of a class derived from it).
class FieldInfo {
public:
    struct Operations {
        Box (*get)(const void* self) = nullptr;
        bool (*set)(void* self, const Box& value) = nullptr;
        // The field's own address, for a field holding a described record by value.
        void* (*address)(void* self) = nullptr;
        const ClassInfo* (*recordClass)() = nullptr;
        // JSON by field name; a field without these (callbacks, handles) is not written or read.
        json::OrderedJson (*toJson)(const void* self) = nullptr;
        bool (*fromJson)(void* self, const json::OrderedJson& member) = nullptr;
    };

    FieldInfo(std::string name, const TypeInfo& declared,
              std::vector<std::shared_ptr<const Attribute>> attributes, Operations operations,
              const ClassInfo& owner);

    const std::string& Name() const { return m_Name; }
    const TypeInfo& DeclaredType() const { return m_Declared; }
    // The class that declares the field (a base class for an inherited one).
    const ClassInfo& Owner() const { return m_Owner; }

    // Attributes of the family A: A itself and every subclass of it, in declaration order.
    template <class A>
    std::vector<const A*> AttributesOf() const {
        std::vector<const A*> found;
        for (const auto& attribute : m_Attributes) {
            if (const A* a = dynamic_cast<const A*>(attribute.get())) {
                found.push_back(a);
            }
        }
        return found;
    }
    // Attributes whose type is exactly A (a subclass of A does not count).
    template <class A>
    std::vector<const A*> ExactAttributes() const {
        std::vector<const A*> found;
        for (const auto& attribute : m_Attributes) {
            if (typeid(*attribute) == typeid(A)) {
                found.push_back(static_cast<const A*>(attribute.get()));
            }
        }
        return found;
    }
    template <class A>
    const A* FirstExact() const {
        auto found = ExactAttributes<A>();
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::shared_ptr<const Attribute>>& Attributes() const { return m_Attributes; }

    // The field's value on the object; an empty box when the object is gone.
    Box Get(const ObjectRef& object) const;
    // Stores the value, converting a narrower number (an integer into a float field, a float into a
    // double one). False, with the field unchanged, for an empty box, a value of another type or an
    // object that is gone.
    bool Set(const ObjectRef& object, const Box& value) const;
    // The described record the field holds by value, as an object of its own; null for other fields.
    ObjectRef Nested(const ObjectRef& object) const;

    bool IsSerialised() const { return m_Operations.toJson != nullptr; }
    json::OrderedJson ToJson(const ObjectRef& object) const;
    // Overwrites the field from a JSON member; false (field unchanged) when the member does not fit.
    bool FromJson(const ObjectRef& object, const json::OrderedJson& member) const;

private:
    void* Self(const ObjectRef& object) const;

    std::string m_Name;
    const TypeInfo& m_Declared;
    std::vector<std::shared_ptr<const Attribute>> m_Attributes;
    Operations m_Operations;
    const ClassInfo& m_Owner;
};

}  // namespace platform::reflection
