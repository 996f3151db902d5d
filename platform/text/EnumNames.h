#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The one name table of an enumeration, used for JSON, logs and resource names. Specialise it beside
// the enum:
//
//   enum class ContentType : int32_t { VrVideo = 0, App = 1 };
//   template <>
//   struct platform::EnumNames<tessel::ContentType> {
//       static constexpr platform::EnumEntry<tessel::ContentType> entries[] = {
//           {tessel::ContentType::VrVideo, "VrVideo"}, {tessel::ContentType::App, "App"}};
//   };
//
// When two entries share a value, the first one names it. Put the specialisation directly after the
// enum, before any code that formats, reads or writes it: code compiled before it treats the enum as
// having no names.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::entries;
};

namespace detail {
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) {
            return false;
        }
    }
    return true;
}
}  // namespace detail

template <NamedEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsDefinedEnum(E value) {
    return EnumName(value).has_value();
}

// The name, or the number for a value without one (as logs print it).
template <NamedEnum E>
std::string EnumToString(E value) {
    if (auto name = EnumName(value)) {
        return std::string(*name);
    }
    return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

// The exact (case-sensitive) name only.
template <NamedEnum E>
constexpr std::optional<E> EnumFromExactName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// Exact name first, then ignoring (ASCII) case.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    for (const auto& entry : EnumNames<E>::entries) {
        if (detail::EqualsIgnoringAsciiCase(entry.name, name)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// A name (as EnumFromName) or a whole number in the enum's range, defined or not.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
    if (auto byName = EnumFromName<E>(text)) {
        return byName;
    }
    using Underlying = std::underlying_type_t<E>;
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    Underlying number{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return static_cast<E>(number);
}

}  // namespace platform
