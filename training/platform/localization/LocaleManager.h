#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "training/platform/backend/Language.h"
#include "training/platform/localization/LocaleConfig.h"
#include "training/platform/localization/TextCollection.h"

namespace Mindloft::Localization {

// The current locale of the training programme and its texts, per device.
//
// Making a locale current counts UpdateNumber up, loads the collection "Locales/<locale>" (or, when that
// is missing, "Locales/<language code>"), switches the theme to the locale's and raises LocaleChanged.
// A missing collection or key gives empty text.
class LocaleManager {
public:
    using OnLocaleChanged = platform::Event<const LocaleConfig&, int32_t>;
    static constexpr const char* kResourcePathPattern = "Locales/{0}";

    static OnLocaleChanged& LocaleChanged();
    static int32_t UpdateNumber();
    // The current locale; sets the default first when there is none yet.
    static const LocaleConfig& Current();
    // True once any locale was made current.
    static bool HasCurrent();

    static void SetDefaultLocale();
    // The locale whose system languages hold the device's system language ("English", "Chinese", ...).
    static void SetLocale(std::string_view systemLanguage);
    // A locale of the table; a value without an entry (NotDefined) is refused with an error line.
    static void SetLocale(Locale locale);
    // The backend language's locale; the default when there is no record or its tag names no locale.
    static void SetLocale(const REST::Data::Language* language);
    // Makes a locale current; nothing for none.
    static void UpdateLocale(const LocaleConfig* locale);

    // The unescaped text of `key` in the current collection; empty when no collection is loaded (this
    // does not set a locale) or the key is missing.
    static std::string Localize(std::string_view key);
    // Localize, upper-cased by the current locale's culture.
    static std::string LocalizeUpper(std::string_view key);
    // Upper-cases a text by the current locale's culture.
    static std::string ToUpperByCulture(std::string_view text);
    // The name of the current locale's culture ("en_US"), which formats its dates and cases its texts.
    static std::string CultureName();

    static std::shared_ptr<const TextCollection> GetCollection(const LocaleConfig& locale);

private:
    static inline platform::PerDevice<OnLocaleChanged> s_LocaleChanged;
    static inline platform::PerDevice<int32_t> s_UpdateNumber{0};
    static inline platform::PerDevice<const LocaleConfig*> s_Current{nullptr};
    static inline platform::PerDevice<std::shared_ptr<const TextCollection>> s_CurrentCollection;
};

}  // namespace Mindloft::Localization
