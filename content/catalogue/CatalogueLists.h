#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/AppContent.h"
#include "platform/json/Json.h"

namespace tessel {

// One category of a video answer. Contents is absent when the member is missing or null.
struct ApiVideoCategory {
    std::string PublicToken;
    std::string Name;
    std::optional<std::vector<ApiVideoPtr>> Contents;

    static ApiVideoCategory FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// One category of an apps answer.
struct ApiAppCategory {
    std::string PublicToken;
    std::string Name;
    std::optional<std::vector<AppContentPtr>> Contents;

    static ApiAppCategory FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// The documents of the catalogue. Each gives nothing, with the reason in `error`, when the text is
// not JSON of the expected shape (an array of categories).
std::optional<std::vector<ApiVideoCategory>> ParseVideoCategories(std::string_view text, std::string& error);
std::optional<std::vector<ApiAppCategory>> ParseAppCategories(std::string_view text, std::string& error);

}  // namespace tessel
