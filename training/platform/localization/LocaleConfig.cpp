/*
 * Converts locales and languages to text and back by way of their enumerators' names, so renaming
 * an enumerator also changes the tags and codes.
 */
#include "training/platform/localization/LocaleConfig.h"

#include <algorithm>

#include "training/platform/EnumUtils.h"

namespace Mindloft::Localization {
namespace {

// Adds nothing after the value, so joined pairs run together, as in "Name : EnglishISO : en".
std::string Pair(std::string_view label, std::string_view value) {
    return std::string(label) + " : " + std::string(value);
}

}  // namespace

std::optional<std::string> LanguageReadingDirectionHelper::ToString(LanguageReadingDirection direction) {
    switch (direction) {
        case LanguageReadingDirection::LeftToRight:
            return "ltr";
        case LanguageReadingDirection::RightToLeft:
            return "rtl";
    }
    // Reached only by a value outside the two directions.
    return std::nullopt;
}

std::string LanguageConfig::ISO() const {
    return tessel::EnumUtils::ToString(InternalCode);
}

Language LanguageConfig::GetLanguage(std::string_view text) {
    return tessel::EnumUtils::FromString(text, Language::English);
}

std::string LanguageConfig::ToString() const {
    return Pair("Name", Name) + Pair("ISO", ISO()) +
           Pair("Language", tessel::EnumUtils::ToString(ReferenceType)) +
           Pair("Language Code", tessel::EnumUtils::ToString(InternalCode)) +
           Pair("Language Reading Direction", tessel::EnumUtils::ToString(ReadingDirection));
}

// Enumerator names cannot hold a hyphen, so "zh-CN" is looked up as "zh_CN". A tag that matches no
// locale gives NotDefined, which callers have to handle.
Locale LocaleConfig::GetLocale(std::string_view tag) {
    std::string name(tag);
    std::replace(name.begin(), name.end(), '-', '_');
    return tessel::EnumUtils::FromString(name, Locale::NotDefined);
}

// The way back: en_US becomes "en-US".
std::string LocaleConfig::GetIeftTag(Locale locale) {
    std::string tag = tessel::EnumUtils::ToString(locale);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

std::string LocaleConfig::ToString() const {
    std::string systemLanguages;
    for (const auto& language : SystemLanguages) {
        // The separator goes in front of an entry once there is text before it, so two entries
        // read "A, B" with no trailing comma.
        systemLanguages += (systemLanguages.empty() ? "" : ", ") + language;
    }
    return Pair("Name", Name) + Pair("Date Format", DateFormat) +
           Pair("Locale", tessel::EnumUtils::ToString(ReferenceType)) +
           Pair("System Languages", systemLanguages) + Pair("Language", Language.ToString()) +
           Pair("Theme", ThemeName);
}

}  // namespace Mindloft::Localization
