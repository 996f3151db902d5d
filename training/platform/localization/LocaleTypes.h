/*
 * Defines the languages, language codes, reading directions and locales of the programme, together
 * with the name tables that turn their values into text. The spelling in those tables matters
 * beyond display: LocaleManager builds resource paths and the culture name from it, and language
 * tags are matched against it. A new value therefore needs its enum entry, its row in the name
 * table and, for a locale, an entry in LocaleSettings.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text/EnumNames.h"

namespace Mindloft::Localization {

// The value names are used as text (resource paths, language tags).
enum class Language : int32_t { English = 0, Chinese = 1 };
// The fallback resource name: zh leads to "Locales/zh" when "Locales/zh_CN" does not load.
enum class LanguageCode : int32_t { en = 0, zh = 1 };
enum class LanguageReadingDirection : int32_t { LeftToRight = 0, RightToLeft = 1 };
// NotDefined is the answer for a tag that matches no locale; it has a name but no entry in the
// locale table.
enum class Locale : int32_t { NotDefined = 0, en_US = 1, zh_CN = 2 };

class LanguageReadingDirectionHelper {
public:
    // "ltr", "rtl", or none for another value.
    static std::optional<std::string> ToString(LanguageReadingDirection direction);
};

}  // namespace Mindloft::Localization

// The specialisations stand outside the namespace above, since platform::EnumNames belongs to
// another one.
template <>
struct platform::EnumNames<Mindloft::Localization::Language> {
    using E = Mindloft::Localization::Language;
    static constexpr platform::EnumEntry<E> entries[] = {{E::English, "English"}, {E::Chinese, "Chinese"}};
};

template <>
struct platform::EnumNames<Mindloft::Localization::LanguageCode> {
    using E = Mindloft::Localization::LanguageCode;
    static constexpr platform::EnumEntry<E> entries[] = {{E::en, "en"}, {E::zh, "zh"}};
};

template <>
struct platform::EnumNames<Mindloft::Localization::LanguageReadingDirection> {
    using E = Mindloft::Localization::LanguageReadingDirection;
    static constexpr platform::EnumEntry<E> entries[] = {{E::LeftToRight, "LeftToRight"},
                                                         {E::RightToLeft, "RightToLeft"}};
};

// "zh_CN" here gives the path "Locales/zh_CN", the tag "zh-CN" and the culture name; renaming it
// changes all three.
template <>
struct platform::EnumNames<Mindloft::Localization::Locale> {
    using E = Mindloft::Localization::Locale;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::NotDefined, "NotDefined"}, {E::en_US, "en_US"}, {E::zh_CN, "zh_CN"}};
};
