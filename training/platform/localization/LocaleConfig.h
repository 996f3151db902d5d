#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "training/platform/localization/LanguageConfig.h"
#include "training/platform/localization/LocaleTypes.h"

namespace Mindloft::Localization {

// One locale of the programme.
struct LocaleConfig {
    // Order of day, month and year in a date.
    enum class EndiannessType : int32_t { Big = 0, Little = 1, Middle = 2 };

    int32_t ServerId = -1;  // -1 until the backend's language list names this locale
    std::string Name;
    std::string FriendlyName;
    std::string DateFormat;
    std::string DateSeparator;
    EndiannessType DateEndianness = EndiannessType::Little;
    Locale ReferenceType = Locale::NotDefined;
    std::vector<std::string> SystemLanguages;  // device system languages that select this locale
    LanguageConfig Language;
    std::string ThemeName;

    bool IsEnabled() const { return ServerId != -1; }

    // "en-US" gives en_US; the tag must match a name exactly once "-" became "_", else NotDefined.
    static Locale GetLocale(std::string_view tag);
    // en_US gives "en-US".
    static std::string GetIeftTag(Locale locale);

    std::string ToString() const;
};

}  // namespace Mindloft::Localization
