#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/EnumNames.h"
#include "platform/text/NumberFormat.h"

namespace platform::text {

// One argument of a composite format. Numbers keep their kind (see Number); booleans print as "True"
// and "False"; a char prints as itself; enums with an EnumNames table print their name ("D" gives the
// number), other enums their number. Strings are viewed, not copied: an argument lives only for the
// call it is passed to.
class FormatArg {
public:
    enum class Kind { Number, Text, Enum };

    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        FormatArg(T value)
        : m_Kind(Kind::Number), m_Number(value) {}  // NOLINT: implicit on purpose
    FormatArg(bool value) : m_Kind(Kind::Text), m_Text(value ? "True" : "False") {}   // NOLINT
    FormatArg(const char& value) : m_Kind(Kind::Text), m_Text(&value, 1) {}           // NOLINT
    FormatArg(std::string_view value) : m_Kind(Kind::Text), m_Text(value) {}          // NOLINT
    FormatArg(const std::string& value) : m_Kind(Kind::Text), m_Text(value) {}        // NOLINT
    FormatArg(const char* value) : m_Kind(Kind::Text), m_Text(value ? value : "") {}  // NOLINT
    template <class E>
    requires std::is_enum_v<E> FormatArg(E value)  // NOLINT
        : m_Kind(Kind::Enum), m_Number(static_cast<std::underlying_type_t<E>>(value)) {
        if constexpr (NamedEnum<E>) {
            if (auto name = EnumName(value)) {
                m_Text = *name;
                m_HasName = true;
            }
        }
    }

    // The argument written with a format spec (the part after ':' in "{0:D2}"); no value when the specifier
    // does not apply to it. Text ignores the specifier.
    std::optional<std::string> ToText(std::string_view spec) const;

private:
    Kind m_Kind;
    Number m_Number = 0;
    std::string_view m_Text;
    bool m_HasName = false;
};

// Composite formatting with indexed placeholders: "{index[,alignment][:format]}", where alignment pads
// with spaces to that width (right-aligned, or left-aligned when negative), format is a number format
// (see NumberFormat.h), and "{{" / "}}" are literal braces. An index may repeat or be left out.
//
//   Format("{0:D2}:{1:D2}", 5, 7) == "05:07"
//   Format("Meshed Area: {0} sq meters of {1}", FormatNumber(area, "0.00"), FormatNumber(required, "0.00"))
//
// TryFormat gives no value for a malformed format text or an index with no argument; Format logs that
// as an error and returns the format text unchanged.
std::optional<std::string> TryFormatList(std::string_view format, std::span<const FormatArg> args);
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::optional<std::string> TryFormat(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return TryFormatList(format, list);
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

}  // namespace platform::text
