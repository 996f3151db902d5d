#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/TypeName.h"
#include "platform/text/EnumNames.h"
#include "platform/text/NumberFormat.h"

namespace platform::reflection {

class Box;
class ClassInfo;

// The identity of one type as reflection sees it: its name, whether it is an enumeration (with its
// member names and their parsing) and the field table of a described class. There is one record per
// type, so records are compared by address. Main thread only, like everything a field table serves.
class TypeInfo {
public:
    struct Operations {
        std::string (*text)(const std::any& value) = nullptr;
        std::vector<std::string> (*enumNames)() = nullptr;
        std::optional<std::any> (*parseEnum)(std::string_view name) = nullptr;
        // The record of the value's run-time type, for handles whose pointee may be a subclass.
        const TypeInfo* (*runtimeType)(const std::any& value) = nullptr;
        const ClassInfo* (*describedClass)() = nullptr;
    };

    TypeInfo(const std::type_info& id, std::string name, Operations operations);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::type_info& Id() const { return m_Id; }
    // "Int32", "Single", "Double", "String", "Boolean" for the built-in kinds, else the type's full
    // name ("Kettleforge.MinMaxFloatPair").
    const std::string& Name() const { return m_Name; }

    bool IsEnum() const { return m_Operations.enumNames != nullptr; }
    // The member names ordered by their values (empty for a type that is not an enumeration).
    std::vector<std::string> EnumMemberNames() const;
    // The member of that exact name; no value for an unknown name or a type that is no enumeration.
    std::optional<Box> ParseEnum(std::string_view name) const;

    // The field table when the type is a described class, else null.
    const ClassInfo* Class() const;

    // The record of a type that reflection has met, by its run-time identity; null for one never
    // named to reflection.
    static const TypeInfo* Find(const std::type_info& id);

private:
    friend class Box;

    const std::type_info& m_Id;
    std::string m_Name;
    Operations m_Operations;
};

template <class T>
const TypeInfo& TypeOf();

// A type that can describe its fields: `static void DescribeFields(ClassBuilder<T>&)` on the class, or
// a free `DescribeFields(ClassBuilder<T>&)` found beside it.
template <class T>
class ClassBuilder;

template <class T>
concept HasMemberDescription = requires(ClassBuilder<T>& builder) {
    T::DescribeFields(builder);
};
template <class T>
concept HasFreeDescription = requires(ClassBuilder<T>& builder) {
    DescribeFields(builder);
};
template <class T>
concept DescribedClass = std::is_class_v<T> &&(HasMemberDescription<T> || HasFreeDescription<T>);

template <class T>
const ClassInfo& ClassOf();

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

namespace detail {

std::string BuiltInName(const std::type_info& id);
const TypeInfo& Remember(const TypeInfo& type);
std::string FloatText(double value, bool single);

template <class T>
std::string TextOf(const std::any& value) {
    const T& v = std::any_cast<const T&>(value);
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return FloatText(v, std::is_same_v<T, float>);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(v);
    } else if constexpr (NamedEnum<T>) {
        return EnumToString(v);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(v));
    } else if constexpr (IsSharedPtr<T>::value) {
        return v ? TypeFullName(typeid(*v)) : std::string();
    } else if constexpr (requires {
                             { v.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return v.ToString();
    } else {
        return TypeFullName(typeid(T));
    }
}

template <NamedEnum E>
std::vector<std::string> EnumNamesByValue() {
    std::vector<EnumEntry<E>> entries(std::begin(EnumNames<E>::entries), std::end(EnumNames<E>::entries));
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return static_cast<std::underlying_type_t<E>>(a.value) <
               static_cast<std::underlying_type_t<E>>(b.value);
    });
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.emplace_back(entry.name);
    }
    return names;
}

template <NamedEnum E>
std::optional<std::any> ParseEnumName(std::string_view name) {
    if (auto value = EnumFromExactName<E>(name)) {
        return std::any(*value);
    }
    return std::nullopt;
}

template <class T>
const TypeInfo* PointeeRuntimeType(const std::any& value) {
    const T& pointer = std::any_cast<const T&>(value);
    if (!pointer) {
        return nullptr;  // a handle to nothing holds no value of any type
    }
    if constexpr (std::is_polymorphic_v<typename IsSharedPtr<T>::Element>) {
        if (const TypeInfo* found = TypeInfo::Find(typeid(*pointer))) {
            return found;
        }
    }
    return &TypeOf<typename IsSharedPtr<T>::Element>();
}

template <class T>
const ClassInfo* DescribedClassOf() {
    return &ClassOf<T>();
}

template <class T>
TypeInfo::Operations OperationsOf() {
    TypeInfo::Operations operations;
    if constexpr (std::is_copy_constructible_v<T>) {
        operations.text = &TextOf<T>;
    }
    if constexpr (NamedEnum<T>) {
        operations.enumNames = &EnumNamesByValue<T>;
        operations.parseEnum = &ParseEnumName<T>;
    }
    if constexpr (IsSharedPtr<T>::value) {
        operations.runtimeType = &PointeeRuntimeType<T>;
    }
    if constexpr (DescribedClass<T>) {
        operations.describedClass = &DescribedClassOf<T>;
    }
    return operations;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type(typeid(T), detail::BuiltInName(typeid(T)), detail::OperationsOf<T>());
    static const TypeInfo& remembered = detail::Remember(type);
    return remembered;
}

}  // namespace platform::reflection
