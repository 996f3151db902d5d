#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/core/PerDevice.h"
#include "training/platform/backend/Language.h"
#include "training/platform/localization/LocaleConfig.h"

namespace Mindloft::Localization {

// The two locales of the programme, en_US (the default) then zh_CN. Their server ids are filled in
// per device when the backend's language list arrives, so each device has its own copy of the table.
class LocaleSettings {
public:
    static const std::map<Language, LanguageConfig>& Languages();
    // In table order; entries never move, so pointers to them stay valid.
    static std::vector<LocaleConfig>& Locales();
    // The entry of a locale, or none (NotDefined has none).
    static LocaleConfig* Find(Locale locale);

    static LocaleConfig& GetDefault();
    // The first locale whose system languages hold `systemLanguage`; the default when none does.
    static LocaleConfig& GetLocale(std::string_view systemLanguage);
    // The locale of a backend language's tag; none when the tag names no locale.
    static LocaleConfig* GetLocale(const REST::Data::Language& language);
    static std::vector<LocaleConfig*> GetActiveLocales();
    // One backend language record per locale, ids 1, 2, ... in table order (for the offline service).
    static std::vector<REST::Data::Language> GetLanguages();

private:
    static std::vector<LocaleConfig> BuildLocales();
    static inline platform::PerDevice<std::vector<LocaleConfig>> s_Locales{BuildLocales()};
};

}  // namespace Mindloft::Localization
