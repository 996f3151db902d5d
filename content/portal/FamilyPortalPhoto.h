#pragma once

#include <optional>
#include <string>

#include "content/media/MediaPlayerTypes.h"
#include "content/portal/PhotoType.h"
#include "platform/json/Json.h"

namespace tessel {

// One photo of a family-portal gallery, as the portal answers it. This JSON form is also what the
// photo wall stores for its frames, so written JSON must read back the same.
struct FamilyPortalPhoto {
    // Members without a value are left out of written JSON.
    std::optional<std::string> Url;           // "url"
    std::optional<std::string> PhotoUrl;      // "photo_url"
    std::optional<std::string> ThumbnailUrl;  // "thumbnail_url"
    std::optional<std::string> Title;         // "title"
    // Written as null without a value.
    std::optional<std::string> Message;  // "message"
    // Whatever the portal sends (numbers, texts), kept as JSON; null when absent.
    platform::json::Json Width;              // "width"
    platform::json::Json Height;             // "height"
    platform::json::Json Aspect;             // "aspect"
    std::optional<std::string> PublicToken;  // "public_token"
    // "stereo_mode" by name: an unknown value reads as None, and None is left out of written JSON.
    tessel::StereoPacking StereoPacking = tessel::StereoPacking::None;
    // "screen_type" by name: missing reads as flat, an unknown value as spherical.
    PhotoType ScreenType = PhotoType::flat;

    static FamilyPortalPhoto FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace tessel
