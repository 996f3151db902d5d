#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Mindloft::REST::Data {

// A cognitive category of games.
struct GameCategory {
    int32_t id = 0;
    std::string title;
    std::string excerpt;
    std::string body;
    std::string image;
    bool primary = false;
    int32_t created_at = 0;
    int32_t updated_at = 0;

    const std::string& Title() const { return title; }

    static GameCategory FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// A sub-category: the same fields as a category.
struct GameSubCategory : GameCategory {
    static GameSubCategory FromJson(const platform::json::Json& json);
};

// The user's value (0 to 100) in one category, matched to the categories by position.
struct GameCategoryIndex {
    int32_t id = 0;
    int32_t index = 0;
    std::string title;

    int32_t Id() const { return id; }
    int32_t Index() const { return index; }
    const std::string& Title() const { return title; }

    static GameCategoryIndex FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct GameCategoryMeta {
    std::optional<std::vector<GameCategoryIndex>> indices;

    // `indices`, or an empty list when absent.
    const std::vector<GameCategoryIndex>& Indices() const;

    static GameCategoryMeta FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace Mindloft::REST::Data
