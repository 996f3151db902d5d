#pragma once

#include <deque>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/reflection/Attribute.h"
#include "platform/reflection/FieldInfo.h"
#include "platform/reflection/TypeInfo.h"

namespace platform::reflection {

// The field table of one described class: its public fields in declaration order, its class
// attributes and the described class it derives from. Made once, on the first use of the class's
// table (`ClassOf<T>()`), from the class's `DescribeFields`.
class ClassInfo {
public:
    explicit ClassInfo(const TypeInfo& type) : m_Type(type) {}
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const TypeInfo& Type() const { return m_Type; }
    const ClassInfo* Base() const { return m_Base; }

    // The public fields, the base class's first, each class's in declaration order.
    std::vector<const FieldInfo*> Fields() const;
    const FieldInfo* FindField(std::string_view name) const;

    // Class attributes of the family A, this class's first and then its bases'.
    template <class A>
    std::vector<const A*> ClassAttributesOf() const {
        std::vector<const A*> found;
        for (const ClassInfo* c = this; c; c = c->m_Base) {
            for (const auto& attribute : c->m_Attributes) {
                if (const A* a = dynamic_cast<const A*>(attribute.get())) {
                    found.push_back(a);
                }
            }
        }
        return found;
    }
    template <class A>
    std::vector<const A*> ExactClassAttributes() const {
        std::vector<const A*> found;
        for (const A* a : ClassAttributesOf<A>()) {
            if (typeid(*a) == typeid(A)) {
                found.push_back(a);
            }
        }
        return found;
    }

    // The address of the part of an object of this class that is an object of `target` (this class
    // or one of its bases); null when `target` is neither.
    void* UpCast(void* address, const ClassInfo& target) const;
    bool IsOrDerivesFrom(const ClassInfo& other) const;

private:
    template <class T>
    friend class ClassBuilder;

    const TypeInfo& m_Type;
    const ClassInfo* m_Base = nullptr;
    void* (*m_ToBase)(void*) = nullptr;
    std::deque<FieldInfo> m_Fields;
    std::vector<std::shared_ptr<const Attribute>> m_Attributes;
};

}  // namespace platform::reflection
