#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/Json.h"
#include "platform/json/JsonReader.h"
#include "platform/text/EnumNames.h"

namespace platform::json {

enum class EnumAs { Number, Name };

// When a member is left out on write.
enum class Omit {
    Never,
    IfNull,     // an empty std::optional or std::shared_ptr
    IfDefault,  // equal to a value-initialised field: 0, false, "", an empty list, an empty optional
                // (types without == are always written)
};

struct MemberOptions {
    Omit omit = Omit::Never;
    std::optional<EnumAs> enumAs;  // the writer's choice when not given

    MemberOptions() = default;
    MemberOptions(Omit o) : omit(o) {}                       // NOLINT: implicit for brevity at call sites
    MemberOptions(EnumAs e) : enumAs(e) {}                   // NOLINT
    MemberOptions(Omit o, EnumAs e) : omit(o), enumAs(e) {}  // NOLINT
};

// A float as the double whose shortest text is the float's shortest text, so 0.1f is written "0.1"
// rather than "0.10000000149011612".
double JsonNumberOfFloat(float value);

// Writes a record's fields as members of one JSON object, in call order when JsonT is OrderedJson:
//
//   OrderedJson Avatar::ToJson() const {
//       OrderedJsonWriter w;
//       w.Write("AvatarId", AvatarId);
//       w.Write("Level", Level, Omit::IfDefault);
//       w.WriteUnlessEqual("Height", Height, 1.7f);  // a default that is not zero
//       w.Write("Kind", Kind, EnumAs::Name);
//       return w.Take();
//   }
//
// Supports the same field types as JsonReader (records through their ToJson). Enums are written as
// numbers unless the writer or the member asks for names; a value without a name is written as its
// number. An empty std::optional is written as null unless omitted.
template <class JsonT>
class BasicJsonWriter {
public:
    explicit BasicJsonWriter(EnumAs enums = EnumAs::Number) : m_Object(JsonT::object()), m_Enums(enums) {}

    template <class T>
    BasicJsonWriter& Write(std::string_view name, const T& value, MemberOptions options = {}) {
        if (!ShouldOmit(value, options.omit)) {
            m_Object[std::string(name)] = ToValue(value, options.enumAs.value_or(m_Enums));
        }
        return *this;
    }

    template <class T>
    BasicJsonWriter& WriteUnlessEqual(std::string_view name, const T& value, const T& defaultValue,
                                      std::optional<EnumAs> enumAs = std::nullopt) {
        if (!(value == defaultValue)) {
            m_Object[std::string(name)] = ToValue(value, enumAs.value_or(m_Enums));
        }
        return *this;
    }

    const JsonT& Get() const { return m_Object; }
    JsonT Take() { return std::move(m_Object); }

    // One field value as JSON, with the writer's rules.
    template <class T>
    static JsonT ToValue(const T& value, EnumAs enums) {
        if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, OrderedJson>) {
            return JsonT(value);
        } else if constexpr (detail::IsOptional<T>::value || detail::IsSharedPtr<T>::value) {
            return value ? ToValue(*value, enums) : JsonT(nullptr);
        } else if constexpr (std::is_same_v<T, bool>) {
            return JsonT(value);
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>) {
                if (enums == EnumAs::Name) {
                    if (auto name = EnumName(value)) {
                        return JsonT(std::string(*name));
                    }
                }
            }
            return JsonT(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            return JsonT(JsonNumberOfFloat(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return JsonT(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return JsonT(std::string(std::string_view(value)));
        } else if constexpr (detail::IsVector<T>::value) {
            JsonT array = JsonT::array();
            for (const auto& item : value) {
                array.push_back(ToValue(item, enums));
            }
            return array;
        } else if constexpr (detail::IsStringMap<T>::value) {
            JsonT object = JsonT::object();
            for (const auto& [key, item] : value) {
                object[key] = ToValue(item, enums);
            }
            return object;
        } else if constexpr (WritableRecord<T>) {
            return JsonT(value.ToJson());
        } else {
            static_assert(sizeof(T) == 0, "JsonWriter cannot write this field type; give it a ToJson");
        }
    }

private:
    template <class T>
    static bool ShouldOmit(const T& value, Omit omit) {
        if (omit == Omit::Never) {
            return false;
        }
        if constexpr (detail::IsOptional<T>::value) {
            return !value.has_value();
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            return value == nullptr;
        } else if constexpr (std::equality_comparable<T>) {
            return omit == Omit::IfDefault && value == T{};
        } else {
            return false;  // a record without == is always written
        }
    }

    JsonT m_Object;
    EnumAs m_Enums;
};

using JsonWriter = BasicJsonWriter<Json>;
using OrderedJsonWriter = BasicJsonWriter<OrderedJson>;

}  // namespace platform::json
