/*
 * Turns a class's DescribeFields into its ClassInfo table and generates the typed accessors that
 * the table stores. ClassOf builds the table on first use by handing a ClassBuilder to
 * DescribeFields; each Field call then selects, at compile time from the member's type, the
 * function pointers its FieldInfo gets. Boxed writes go through AssignBoxed, and JSON through
 * ToJsonValue and FromJsonValue, which call back into ToJson and ReadJson for nested records.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/JsonWriter.h"
#include "platform/reflection/ClassInfo.h"
#include "platform/reflection/ObjectJson.h"

namespace platform::reflection {

// Describes a class's table: the class it derives from, its class attributes (WithAttribute) and its public
// fields in declaration order. A class describes itself in a static member or a free function beside it:
//
//   struct Settings {
//       int32_t Volume = 5;
//       static void DescribeFields(platform::reflection::ClassBuilder<Settings>& c) {
//           c.Field<&Settings::Volume>("Volume", {std::make_shared<RangeAttribute>(0, 10)});
//       }
//   };
//
// Fields of these kinds read and write JSON: bool, integers, float, double, std::string, enumerations
// and described records; any other copyable type (callbacks, shared_ptr handles) is reflected but not
// written.
template <class T>
class ClassBuilder {
public:
    using Attributes = std::initializer_list<std::shared_ptr<const Attribute>>;

    explicit ClassBuilder(ClassInfo& info) : m_Info(info) {}

    template <class B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        m_Info.m_Base = &ClassOf<B>();
        // The cast goes through T* because a void* carries no layout: if B is a second base at
        // offset 8, only the T* to B* step adds those 8 bytes. A table has one base link, so a
        // second Base call replaces the first.
        m_Info.m_ToBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        return *this;
    }

    ClassBuilder& WithAttribute(std::shared_ptr<const reflection::Attribute> attribute) {
        m_Info.m_Attributes.push_back(std::move(attribute));
        return *this;
    }

    template <auto Member>
    ClassBuilder& Field(std::string name, Attributes attributes = {}) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*Member)>;
        // The FieldInfo keeps a reference to m_Info as its owner, so the table must stay at one
        // address for good.
        m_Info.m_Fields.emplace_back(std::move(name), TypeOf<M>(),
                                     std::vector<std::shared_ptr<const reflection::Attribute>>(attributes),
                                     OperationsFor<Member, M>(), m_Info);
        return *this;
    }

private:
    template <auto Member, class M>
    static FieldInfo::Operations OperationsFor();

    ClassInfo& m_Info;
};

namespace detail {

// Tries an exact type match first, then only the listed widenings: an int32_t 3 becomes 3.0 in a
// float field, but a double is refused by a float field and an int64_t by an int32_t field. On
// false the field has not been touched.
template <class M>
bool AssignBoxed(M& field, const Box& value) {
    if (const M* exact = value.As<M>()) {
        field = *exact;
        return true;
    }
    if constexpr (std::is_floating_point_v<M>) {
        if (const int32_t* i = value.As<int32_t>()) {
            field = static_cast<M>(*i);
            return true;
        }
        if (const int64_t* l = value.As<int64_t>()) {
            field = static_cast<M>(*l);
            return true;
        }
        if constexpr (std::is_same_v<M, double>) {
            if (const float* f = value.As<float>()) {
                field = *f;
                return true;
            }
        }
    } else if constexpr (std::is_same_v<M, int64_t>) {
        if (const int32_t* i = value.As<int32_t>()) {
            field = *i;
            return true;
        }
    }
    return false;
}

// Keep this in step with FromJsonValue: a kind allowed here without its own branch there falls
// into the record branch, where ClassOf does not compile for an undescribed type.
template <class M>
constexpr bool kWrittenAsJson = std::is_same_v<M, bool> || std::is_arithmetic_v<M> ||
                                std::is_same_v<M, std::string> || std::is_enum_v<M> || DescribedClass<M>;

template <class M>
json::OrderedJson ToJsonValue(const M& value) {
    // Floats take their own path because plain widening to double would turn 0.1f into
    // 0.10000000149011612.
    if constexpr (std::is_same_v<M, float>) {
        return json::JsonNumberOfFloat(value);
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<std::underlying_type_t<M>>(value);
    } else if constexpr (DescribedClass<M>) {
        return ToJson(ClassOf<M>(), &value);
    } else {
        return value;
    }
}

// Stores the number only if it fits I. Unsigned JSON numbers are tested first, since values above
// the int64_t maximum would not survive get<int64_t>. For an int32_t field, 3000000000 exceeds
// 2147483647 and is refused; for a uint8_t field, 300 and -1 both are. A number with a fraction
// part, even 2.0, is not an integer here.
template <class I>
bool ReadInteger(I& field, const json::OrderedJson& member) {
    if (member.is_number_unsigned()) {
        auto v = member.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) {
            return false;
        }
        field = static_cast<I>(v);
        return true;
    }
    if (!member.is_number_integer()) {
        return false;
    }
    auto v = member.get<int64_t>();
    if constexpr (std::is_signed_v<I>) {
        if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<I>::max())) {
            return false;
        }
    } else if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())) {
        return false;
    }
    field = static_cast<I>(v);
    return true;
}

template <class M>
bool FromJsonValue(M& field, const json::OrderedJson& member) {
    // Must precede the integral branch, because bool is an integral type too and would otherwise
    // accept numbers.
    if constexpr (std::is_same_v<M, bool>) {
        if (!member.is_boolean()) {
            return false;
        }
        field = member.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<M>) {
        return ReadInteger(field, member);
    } else if constexpr (std::is_floating_point_v<M>) {
        // Integers are accepted as well, so a JSON 5 reads as 5.0.
        if (!member.is_number()) {
            return false;
        }
        field = static_cast<M>(member.get<double>());
        return true;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!member.is_string()) {
            return false;
        }
        field = member.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<M>) {
        std::underlying_type_t<M> number{};
        if (!ReadInteger(number, member)) {
            return false;
        }
        field = static_cast<M>(number);
        return true;
    } else {
        if (!member.is_object()) {
            return false;
        }
        // Any JSON object counts as a fit, even if none of its members match; unsuitable ones are
        // passed over inside ReadJson.
        ReadJson(ClassOf<M>(), &field, member);
        return true;
    }
}

}  // namespace detail

template <class T>
template <auto Member, class M>
FieldInfo::Operations ClassBuilder<T>::OperationsFor() {
    // The lambdas capture nothing, as Member is a template argument, so they convert to the plain
    // function pointers in Operations.
    FieldInfo::Operations operations;
    operations.get = [](const void* self) { return Box::Of<M>(static_cast<const T*>(self)->*Member); };
    operations.set = [](void* self, const Box& value) {
        return detail::AssignBoxed<M>(static_cast<T*>(self)->*Member, value);
    };
    // Both pointers are set together; FieldInfo::Nested tests address alone before calling
    // recordClass.
    if constexpr (DescribedClass<M>) {
        operations.address = [](void* self) -> void* { return &(static_cast<T*>(self)->*Member); };
        operations.recordClass = []() { return &ClassOf<M>(); };
    }
    if constexpr (detail::kWrittenAsJson<M>) {
        operations.toJson = [](const void* self) {
            return detail::ToJsonValue<M>(static_cast<const T*>(self)->*Member);
        };
        operations.fromJson = [](void* self, const json::OrderedJson& member) {
            return detail::FromJsonValue<M>(static_cast<T*>(self)->*Member, member);
        };
    }
    return operations;
}

template <class T>
const ClassInfo& ClassOf() {
    static_assert(DescribedClass<T>, "the class has no DescribeFields");
    // The static initialiser runs DescribeFields once, even with several threads calling. The
    // table is itself static because fields and derived tables keep its address, and comparing
    // those addresses is how classes are told apart.
    static ClassInfo* const info = [] {
        static ClassInfo table(TypeOf<T>());
        ClassBuilder<T> builder(table);
        if constexpr (HasMemberDescription<T>) {
            T::DescribeFields(builder);
        } else {
            DescribeFields(builder);
        }
        return &table;
    }();
    return *info;
}

// Makes the class's table at once and makes its run-time identity known, so that a value reached
// through a handle to a base class reads as this class. Classes met that way register at start-up
// beside their declaration: `inline const bool kCircleRegistered = platform::reflection::Register<Circle>();`
template <class T>
bool Register() {
    TypeOf<T>();
    if constexpr (DescribedClass<T>) {
        ClassOf<T>();
    }
    return true;
}

}  // namespace platform::reflection
