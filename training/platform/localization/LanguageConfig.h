#pragma once

#include <string>
#include <string_view>

#include "training/platform/localization/LocaleTypes.h"

namespace Mindloft::Localization {

// One language of the programme.
struct LanguageConfig {
    std::string Name;  // the language's own name, as shown to the user
    Language ReferenceType = Language::English;
    LanguageCode InternalCode = LanguageCode::en;
    LanguageReadingDirection ReadingDirection = LanguageReadingDirection::LeftToRight;

    // The code's name ("en", "zh"): the preferred-locale header value.
    std::string ISO() const;

    // The language named exactly `text` ("English", "Chinese"); English otherwise.
    static Language GetLanguage(std::string_view text);

    // Diagnostics: "Name : ..ISO : ..." pairs written one after the other.
    std::string ToString() const;
};

}  // namespace Mindloft::Localization
