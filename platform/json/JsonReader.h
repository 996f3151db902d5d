#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/text/EnumNames.h"

namespace platform::json {

// Reads the members of one JSON object into a record's fields by name:
//
//   Avatar Avatar::FromJson(const Json& j) {
//       Avatar a;                        // defaults stay where members are missing
//       JsonReader r(j);
//       r.Read("AvatarId", a.AvatarId);
//       r.Read("Level", a.Level);
//       r.Read("Kind", a.Kind, AvatarKind::Unknown);  // enum with a fallback
//       return a;
//   }
//
// Rules:
// - A member is looked up by exact name, then ignoring case (or by exact name only, with
//   NameMatch::Exact); other members are ignored.
// - A missing member, or one that is null, leaves the field as it was (its default) - except an
//   std::optional field, which null clears.
// - Numbers are read leniently: integers from integral floats (3.0) and from numeric strings ("3"),
//   floats from numeric strings (invariant culture), booleans from "true"/"false" and from integers,
//   strings from numbers and booleans ("True"/"False"). An integer out of the field's range is an error.
// - Enums (with an EnumNames table) from a number or a name (exact, then ignoring case); with a
//   fallback, anything that is not a defined value gives the fallback instead.
// - Supported fields: bool, integers, float, double, std::string, enums, Json, std::optional,
//   std::shared_ptr (a shared record: null clears it, a value makes a new one), std::vector, std::map /
//   std::unordered_map with string keys, and records with FromJson.
// A member of the wrong shape leaves the field unchanged and adds a line to Errors(); the reader never
// throws. A JSON value that is not an object reads as having no members.
enum class NameMatch { ExactThenIgnoringCase, Exact };

class JsonReader {
public:
    // The reader views the value: it must outlive the reader (a temporary is refused).
    explicit JsonReader(const Json& value, NameMatch match = NameMatch::ExactThenIgnoringCase)
        : m_Object(value.is_object() ? &value : nullptr), m_Match(match) {}
    explicit JsonReader(Json&&, NameMatch = NameMatch::ExactThenIgnoringCase) = delete;

    // The member's value, or null when there is none.
    const Json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // True when the field was assigned.
    template <class T>
    bool Read(std::string_view name, T& field);
    template <NamedEnum E>
    bool Read(std::string_view name, E& field, E fallback);

    const std::vector<std::string>& Errors() const { return m_Errors; }
    bool Ok() const { return m_Errors.empty(); }

private:
    const Json* m_Object;
    NameMatch m_Match;
    std::vector<std::string> m_Errors;
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, T, H, E, A>> : std::true_type {};

bool ReadBool(const Json& value, bool& out, std::string& error);
bool ReadSigned(const Json& value, int64_t min, int64_t max, int64_t& out, std::string& error);
bool ReadUnsigned(const Json& value, uint64_t max, uint64_t& out, std::string& error);
bool ReadDouble(const Json& value, double& out, std::string& error);
bool ReadString(const Json& value, std::string& out, std::string& error);
std::string TypeName(const Json& value);

template <class E>
bool ReadEnum(const Json& value, E& out, std::string& error) {
    using Underlying = std::underlying_type_t<E>;
    if constexpr (NamedEnum<E>) {
        if (value.is_string()) {
            if (auto parsed = EnumParse<E>(value.get_ref<const std::string&>())) {
                out = *parsed;
                return true;
            }
            error = "unknown name \"" + value.get<std::string>() + "\"";
            return false;
        }
    }
    if (std::is_signed_v<Underlying>) {
        int64_t number = 0;
        if (!ReadSigned(value, std::numeric_limits<Underlying>::min(), std::numeric_limits<Underlying>::max(),
                        number, error)) {
            return false;
        }
        out = static_cast<E>(number);
    } else {
        uint64_t number = 0;
        if (!ReadUnsigned(value, std::numeric_limits<Underlying>::max(), number, error)) {
            return false;
        }
        out = static_cast<E>(number);
    }
    return true;
}

template <class T>
bool ReadValue(const Json& value, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, Json>) {
        out = value;
        return true;
    } else if constexpr (std::is_same_v<T, OrderedJson>) {
        out = OrderedJson(value);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type item = out ? *out : typename T::value_type{};
        if (!ReadValue(value, item, error)) {
            return false;
        }
        out = std::move(item);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        typename T::element_type item{};
        if (!ReadValue(value, item, error)) {
            return false;
        }
        out = std::make_shared<typename T::element_type>(std::move(item));
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(value, out, error);
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum(value, out, error);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        int64_t number = 0;
        if (!ReadSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), number, error)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        uint64_t number = 0;
        if (!ReadUnsigned(value, std::numeric_limits<T>::max(), number, error)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!ReadDouble(value, number, error)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(value, out, error);
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            error = "expected an array, got " + TypeName(value);
            return false;
        }
        T items;
        bool allRead = true;
        for (size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            std::string itemError;
            if (ReadValue(value[i], item, itemError)) {
                items.push_back(std::move(item));
            } else {
                allRead = false;
                error += (error.empty() ? "" : "; ") + ("[" + std::to_string(i) + "] " + itemError);
            }
        }
        out = std::move(items);
        return allRead;
    } else if constexpr (IsStringMap<T>::value) {
        if (!value.is_object()) {
            error = "expected an object, got " + TypeName(value);
            return false;
        }
        T items;
        bool allRead = true;
        for (const auto& [key, member] : value.items()) {
            typename T::mapped_type item{};
            std::string itemError;
            if (ReadValue(member, item, itemError)) {
                items.emplace(key, std::move(item));
            } else {
                allRead = false;
                error += (error.empty() ? "" : "; ") + ("[" + key + "] " + itemError);
            }
        }
        out = std::move(items);
        return allRead;
    } else if constexpr (ReadableRecord<T>) {
        if (!value.is_object()) {
            error = "expected an object, got " + TypeName(value);
            return false;
        }
        out = T::FromJson(value);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "JsonReader cannot read this field type; give it a FromJson");
    }
}

}  // namespace detail

template <class T>
bool JsonReader::Read(std::string_view name, T& field) {
    const Json* value = Find(name);
    if (value == nullptr ||
        (value->is_null() && !detail::IsOptional<T>::value && !detail::IsSharedPtr<T>::value)) {
        return false;
    }
    std::string error;
    // Lists and maps keep what they could read even when some items failed.
    if constexpr (detail::IsVector<T>::value || detail::IsStringMap<T>::value) {
        bool shapeMatches = detail::IsVector<T>::value ? value->is_array() : value->is_object();
        bool allRead = detail::ReadValue(*value, field, error);
        if (!allRead) {
            m_Errors.push_back(std::string(name) + ": " + error);
        }
        return shapeMatches;
    } else {
        T item = field;
        if (!detail::ReadValue(*value, item, error)) {
            m_Errors.push_back(std::string(name) + ": " + error);
            return false;
        }
        field = std::move(item);
        return true;
    }
}

// The enum read from one JSON value (a name or a number, as Read does), or `fallback` when the value
// is no defined value of the enum.
template <NamedEnum E>
E EnumOr(const Json& value, E fallback) {
    E item = fallback;
    std::string ignored;
    return detail::ReadEnum(value, item, ignored) && IsDefinedEnum(item) ? item : fallback;
}

template <NamedEnum E>
bool JsonReader::Read(std::string_view name, E& field, E fallback) {
    const Json* value = Find(name);
    if (value == nullptr || value->is_null()) {
        return false;
    }
    field = EnumOr(*value, fallback);
    return true;
}

}  // namespace platform::json
