/*
 * Builds the table of supported locales and finds entries in it by locale value, by device system
 * language or by backend language tag. BuildLocales fills each device's table from the fixed
 * language map, and the lookups hand out pointers or references into that table, so a ServerId
 * written through one of them is seen by the later calls on the same device. GetLanguages goes the
 * other way and turns the table into backend records.
 */
#include "training/platform/localization/LocaleSettings.h"

#include <algorithm>

namespace Mindloft::Localization {

// Built on first use, because BuildLocales already reads it while the static s_Locales is being
// initialised.
const std::map<Language, LanguageConfig>& LocaleSettings::Languages() {
    static const std::map<Language, LanguageConfig> languages = {
        {Language::English,
         {"English", Language::English, LanguageCode::en, LanguageReadingDirection::LeftToRight}},
        {Language::Chinese,
         {"\xE4\xB8\xAD\xE6\x96\x87", Language::Chinese, LanguageCode::zh,
          LanguageReadingDirection::LeftToRight}},
    };
    return languages;
}

// ServerId stays at -1, so a fresh table has no active locale. The order of the returned list sets
// the ids in GetLanguages.
std::vector<LocaleConfig> LocaleSettings::BuildLocales() {
    LocaleConfig english;
    english.Name = "English - United States";
    english.DateFormat = "dd-MM-yyyy";
    english.DateSeparator = "/";
    english.DateEndianness = LocaleConfig::EndiannessType::Little;
    english.ReferenceType = Locale::en_US;
    english.SystemLanguages = {"English"};
    // at() throws for a language without an entry, so a new locale needs its language in
    // Languages() first.
    english.Language = Languages().at(Language::English);
    english.ThemeName = "en";

    LocaleConfig chinese;
    chinese.Name = "Chinese (Simplified) - China";
    chinese.DateFormat = "yyyy-MM-dd";
    chinese.DateSeparator = "-";
    chinese.DateEndianness = LocaleConfig::EndiannessType::Big;
    chinese.ReferenceType = Locale::zh_CN;
    // Traditional Chinese devices also get zh_CN, as the table has no other Chinese locale.
    chinese.SystemLanguages = {"Chinese", "Chinese (Simplified)", "Chinese (Traditional)"};
    chinese.Language = Languages().at(Language::Chinese);
    chinese.ThemeName = "zh";
    return {english, chinese};
}

std::vector<LocaleConfig>& LocaleSettings::Locales() {
    return s_Locales.Get();
}

LocaleConfig* LocaleSettings::Find(Locale locale) {
    for (auto& entry : Locales()) {
        if (entry.ReferenceType == locale) {
            return &entry;
        }
    }
    return nullptr;
}

LocaleConfig& LocaleSettings::GetDefault() {
    // Dereferenced without a check: the table must keep its en_US entry.
    return *Find(Locale::en_US);
}

LocaleConfig& LocaleSettings::GetLocale(std::string_view systemLanguage) {
    for (auto& entry : Locales()) {
        const auto& languages = entry.SystemLanguages;
        // Whole strings are compared, case included; "French" or an empty string matches no entry
        // and ends at the default.
        if (std::find(languages.begin(), languages.end(), systemLanguage) != languages.end()) {
            return entry;
        }
    }
    return GetDefault();
}

// "zh-CN" becomes zh_CN and then its entry. "zh-cn" becomes NotDefined and gives null, which
// LocaleManager answers with the default locale.
LocaleConfig* LocaleSettings::GetLocale(const REST::Data::Language& language) {
    Locale locale = LocaleConfig::GetLocale(language.locale);
    return locale == Locale::NotDefined ? nullptr : Find(locale);
}

std::vector<LocaleConfig*> LocaleSettings::GetActiveLocales() {
    std::vector<LocaleConfig*> active;
    for (auto& entry : Locales()) {
        if (entry.IsEnabled()) {
            active.push_back(&entry);
        }
    }
    return active;
}

std::vector<REST::Data::Language> LocaleSettings::GetLanguages() {
    std::vector<REST::Data::Language> languages;
    // Counted here and unrelated to ServerId: en_US gets 1 and zh_CN gets 2, even when the backend
    // has given them other ids.
    int32_t id = 1;
    for (const auto& entry : Locales()) {
        REST::Data::Language language;
        language.id = id++;
        language.name = entry.Name;
        // A direction without a text form gives an empty string.
        language.direction =
            LanguageReadingDirectionHelper::ToString(entry.Language.ReadingDirection).value_or("");
        // Written in the form GetLocale reads back, so these records resolve to their own entries
        // again.
        language.locale = LocaleConfig::GetIeftTag(entry.ReferenceType);
        language.language_code = entry.Language.ISO();
        languages.push_back(std::move(language));
    }
    return languages;
}

}  // namespace Mindloft::Localization
