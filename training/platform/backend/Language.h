#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "training/platform/backend/ReferenceRecords.h"

namespace Mindloft::Localization {
struct LocaleConfig;
}

namespace Mindloft::REST::Data {

// A language the training backend supports.
struct Language {
    int32_t id = 0;
    std::string name;
    std::string direction;  // "ltr" or "rtl"
    std::string language_code;
    std::string locale;  // IETF-style tag such as "en-US"
    std::optional<Data::Country> country;
    int64_t created_at = 0;
    int64_t updated_at = 0;

    int32_t Id() const { return id; }
    const std::string& IetfTag() const { return locale; }
    const std::string& LanguageCode() const { return language_code; }
    // The programme's locale with this tag; none when there is none.
    Localization::LocaleConfig* Locale() const;

    static Language FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace Mindloft::REST::Data
