#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tessel {

// What a room object's content key opens: a label and the names of VR video categories.
struct CategoryMapping {
    std::string Label;
    std::vector<std::string> Subcategories;

    static CategoryMapping FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace tessel
