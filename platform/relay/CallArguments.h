/*
 * Turns the arguments of a remote call into a JSON array and back into a method call. The sender
 * uses ToList, which converts each argument with ToValue; the receiver uses InvokeWithList, which
 * checks the count, converts every entry with FromValue and only then calls the method. ToValue
 * and FromValue must agree on the form of each type. A trailing CallInfo parameter is filled in on
 * the receiving side and takes no entry in the list.
 */
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/relay/RelayTypes.h"

// Conversion of remote-call arguments to and from the JSON list that travels, with a type check on
// the receiving side: a call whose arguments do not fit the method's parameters is refused.
namespace platform::relay::arguments {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
Value ToValue(const T& value) {
    if constexpr (std::is_same_v<T, glm::vec3>) {
        return Value::array({value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        // w goes first, as in glm::quat's constructor, so the identity travels as [1, 0, 0, 0].
        // FromValue reads the same order.
        return Value::array({value.w, value.x, value.y, value.z});
    } else if constexpr (IsVector<T>::value) {
        Value list = Value::array();
        for (const auto& item : value) {
            list.push_back(ToValue(item));
        }
        return list;
    } else {
        return Value(value);
    }
}

// Takes string literals, which ToList has decayed to pointers. The pointer must not be null.
inline Value ToValue(const char* text) {
    return Value(std::string(text));
}

// Returns false when the value does not fit. `out` may then be partly written, as with a vec3
// whose second entry is a text, so the caller should discard it.
template <typename T>
bool FromValue(const Value& value, T& out) {
    if constexpr (std::is_same_v<T, Value>) {
        out = value;
        // A method that takes a raw Value accepts any entry.
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Tested before the integers because bool is itself an integral type; 0 and 1 are refused
        // here.
        if (!value.is_boolean()) {
            return false;
        }
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        // A number with a fraction part in its notation is refused, so 2.0 does not fit an int.
        if (!value.is_number_integer()) {
            return false;
        }
        if (value.is_number_unsigned()) {
            auto v = value.get<uint64_t>();
            // Compared as unsigned, so a value above the int64_t range is not mistaken for a
            // negative one. For example, 300 into a uint8_t is above 255 and is refused.
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        auto v = value.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<int64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
        } else {
            // The sign is checked before the cast: -1 as uint64_t is the largest value and would
            // pass as fitting a uint64_t.
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
        }
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Integers are numbers too, so 3 fits a float parameter.
        if (!value.is_number()) {
            return false;
        }
        out = value.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            return false;
        }
        out = value.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        if (!value.is_array() || value.size() != 3) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (!FromValue(value[i], out[i])) {
                return false;
            }
        }
        return true;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        // Collected apart, so `out` changes only when all four entries fit.
        float parts[4];
        if (!value.is_array() || value.size() != 4) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (!FromValue(value[i], parts[i])) {
                return false;
            }
        }
        out = glm::quat(parts[0], parts[1], parts[2], parts[3]);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            return false;
        }
        // Built aside for the same reason: one bad element refuses the whole list and leaves `out`
        // as it was.
        T list;
        for (const auto& item : value) {
            typename T::value_type converted{};
            if (!FromValue(item, converted)) {
                return false;
            }
            list.push_back(std::move(converted));
        }
        out = std::move(list);
        return true;
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for a type
        // that none of the others handle.
        static_assert(!sizeof(T*), "unsupported remote-call argument type");
    }
}

template <typename... A>
Value ToList(A&&... args) {
    // The fold below appends from left to right, so entries keep the order of the arguments.
    Value list = Value::array();
    (list.push_back(ToValue(std::decay_t<A>(args))), ...);
    return list;
}

// Decays first, so a `const CallInfo&` parameter counts as well.
template <typename T>
constexpr bool IsCallInfo = std::is_same_v<std::decay_t<T>, CallInfo>;

template <typename... A>
constexpr bool EndsWithCallInfo() {
    // Handled apart because the index of the last element would wrap around for an empty pack.
    if constexpr (sizeof...(A) == 0) {
        return false;
    } else {
        return IsCallInfo<std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>>;
    }
}

// Number of list entries a method with parameters A... takes (a trailing CallInfo is filled in by
// the service, not sent).
template <typename... A>
constexpr size_t SentArgumentCount() {
    // For parameters (int, const std::string&, CallInfo) this gives 2.
    return sizeof...(A) - (EndsWithCallInfo<A...>() ? 1 : 0);
}

template <typename Tuple, size_t... I>
bool FillFromList(Tuple& values, const Value& list, std::index_sequence<I...>) {
    // Stops at the first entry that does not fit. The indices cover only the sent arguments, so a
    // CallInfo slot is not touched.
    return (FromValue(list[I], std::get<I>(values)) && ...);
}

// Calls target->method with the list converted to its parameters; false (and no call) when the list
// does not fit.
template <typename C, typename R, typename... A>
bool InvokeWithList(C* target, R (C::*method)(A...), const Value& list, const CallInfo& info) {
    constexpr size_t sent = SentArgumentCount<A...>();
    // The count has to match before FillFromList indexes the list, which does no range check of
    // its own.
    if (!list.is_array() || list.size() != sent) {
        return false;
    }
    // Holds plain values even for reference parameters, so the references the method receives stay
    // valid throughout the call. Each type needs a default constructor.
    std::tuple<std::decay_t<A>...> values;
    if (!FillFromList(values, list, std::make_index_sequence<sent>{})) {
        return false;
    }
    if constexpr (EndsWithCallInfo<A...>()) {
        std::get<sizeof...(A) - 1>(values) = info;
    }
    // The values are passed as lvalues, and whatever the method returns is dropped; true below
    // means only that the call was made.
    std::apply([&](auto&... v) { (target->*method)(v...); }, values);
    return true;
}

}  // namespace platform::relay::arguments
