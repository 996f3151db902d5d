/*
 * Loads the text collection of a locale, keeps one locale current per device and answers text
 * lookups from it. The SetLocale and SetDefaultLocale calls resolve their argument to an entry of
 * the LocaleSettings table and meet in UpdateLocale, which stores the pointer, counts the change,
 * loads the texts, switches the theme and raises the event. Localize reads the loaded collection,
 * while Current and the culture methods read the stored entry and set the default locale first
 * when there is none.
 */
#include "training/platform/localization/LocaleManager.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/Format.h"
#include "training/platform/EnumUtils.h"
#include "training/platform/localization/LocaleSettings.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::Localization {
namespace {

// Gives null both for a missing resource and for an unreadable one, so GetCollection tries its
// next name in either case. "zh_CN" asks for "Locales/zh_CN".
std::shared_ptr<const TextCollection> LoadCollection(const std::string& name) {
    std::string path = platform::text::Format(LocaleManager::kResourcePathPattern, name);
    auto text = platform::Resources::LoadText(path);
    // No log line here: a missing locale collection is a normal case, covered by the language
    // code.
    if (!text) {
        return nullptr;
    }
    auto collection = TextCollection::FromJsonText(*text);
    if (!collection) {
        platform::Log::Warning("Text collection " + path + " is not readable");
        return nullptr;
    }
    return std::make_shared<const TextCollection>(std::move(*collection));
}

}  // namespace

LocaleManager::OnLocaleChanged& LocaleManager::LocaleChanged() {
    return s_LocaleChanged.Get();
}

int32_t LocaleManager::UpdateNumber() {
    return s_UpdateNumber.Get();
}

const LocaleConfig& LocaleManager::Current() {
    // UpdateLocale stores the pointer before it calls the theme switcher or the listeners, so a
    // Current() call from one of them does not come back into this branch.
    if (s_Current.Get() == nullptr) {
        SetDefaultLocale();
    }
    return *s_Current.Get();
}

bool LocaleManager::HasCurrent() {
    return s_Current.Get() != nullptr;
}

void LocaleManager::SetDefaultLocale() {
    UpdateLocale(&LocaleSettings::GetDefault());
}

void LocaleManager::SetLocale(std::string_view systemLanguage) {
    UpdateLocale(&LocaleSettings::GetLocale(systemLanguage));
}

// A refused value leaves locale, number and texts as they were, unlike the backend overload below,
// which falls back to the default.
void LocaleManager::SetLocale(Locale locale) {
    LocaleConfig* entry = LocaleSettings::Find(locale);
    if (entry == nullptr) {
        platform::Log::Error("No locale " + tessel::EnumUtils::ToString(locale));
        return;
    }
    UpdateLocale(entry);
}

void LocaleManager::SetLocale(const REST::Data::Language* language) {
    // A null record and a tag such as "fr-FR" both end as a null entry.
    LocaleConfig* entry = language ? LocaleSettings::GetLocale(*language) : nullptr;
    if (entry == nullptr) {
        SetDefaultLocale();
        return;
    }
    UpdateLocale(entry);
}

// Setting the locale that is already current is not skipped: it reloads the texts, counts up and
// raises the event again.
void LocaleManager::UpdateLocale(const LocaleConfig* locale) {
    if (locale == nullptr) {
        return;
    }
    // Just the pointer is kept, so the entry has to outlive its time as current; table entries do,
    // because they never move.
    s_Current = locale;
    int32_t number = ++s_UpdateNumber.Get();
    // Assigned even when null, so that texts of the previous locale do not linger under the new
    // one.
    s_CurrentCollection = GetCollection(*locale);
    if (tessel::IThemeSwitcher* themes = tessel::TrainingSeams::Themes.Get()) {
        if (locale->ThemeName.empty()) {
            themes->SetDefaultTheme();
        } else {
            themes->SetTheme(locale->ThemeName);
        }
    }
    // Raised last, so listeners that call Localize or Current already get the new locale and its
    // texts.
    LocaleChanged().Invoke(*locale, number);
}

std::string LocaleManager::Localize(std::string_view key) {
    const auto& collection = s_CurrentCollection.Get();
    if (!collection) {
        return {};
    }
    auto value = collection->Localize(key);
    // Collections store escapes as plain characters; a stored backslash and "n" become a line
    // break here, at each lookup.
    return value ? Unescape(*value) : std::string();
}

std::string LocaleManager::LocalizeUpper(std::string_view key) {
    std::string text = Localize(key);
    // The empty case returns early because upper-casing reads Current(), which would set the
    // default locale as a side effect.
    return text.empty() ? text : ToUpperByCulture(text);
}

std::string LocaleManager::ToUpperByCulture(std::string_view text) {
    return platform::text::ToUpper(text, CultureName());
}

// The enum name with its underscore, not the language tag "en-US".
std::string LocaleManager::CultureName() {
    return tessel::EnumUtils::ToString(Current().ReferenceType);
}

// For zh_CN tries "zh_CN", then "zh"; null when neither loads. Each call reads the resources again
// and leaves the current collection alone.
std::shared_ptr<const TextCollection> LocaleManager::GetCollection(const LocaleConfig& locale) {
    if (auto collection = LoadCollection(tessel::EnumUtils::ToString(locale.ReferenceType))) {
        return collection;
    }
    return LoadCollection(tessel::EnumUtils::ToString(locale.Language.InternalCode));
}

}  // namespace Mindloft::Localization
