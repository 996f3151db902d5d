#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/portal/FamilyPortalPhoto.h"
#include "platform/json/Json.h"

namespace tessel {

// One gallery of the family portal's galleries answer. Members without a value (a JSON null or a
// missing member) are left out of written JSON.
struct FamilyPortalApiGallery {
    std::optional<int64_t> Id;                                       // "id"
    std::optional<std::string> Title;                                // "title"
    std::optional<std::string> Status;                               // "status"
    std::optional<int64_t> ViewCount;                                // "view_count"
    std::optional<std::string> PublicToken;                          // "public_token"
    std::optional<std::vector<platform::json::Json>> Collaborators;  // "collaborators", kept as JSON
    std::optional<int64_t> SquareCount;                              // "square_count"
    std::optional<int64_t> LandscapeCount;                           // "landscape_count"
    std::optional<int64_t> PortraitCount;                            // "portrait_count"
    std::optional<std::vector<FamilyPortalPhoto>> Photos;            // "photos"

    static FamilyPortalApiGallery FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace tessel
