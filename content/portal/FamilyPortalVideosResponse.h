#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar/DateTimeOffset.h"
#include "platform/json/Json.h"

namespace tessel {

// One uploaded video of the family portal's videos answer.
struct FamilyPortalVideosResponse {
    int64_t Id = 0;                                  // "id"
    std::string Name;                                // "name"
    std::string Description;                         // "description"
    std::string Awsurl;                              // "awsurl"
    std::string Imgurl;                              // "imgurl"
    std::string Status;                              // "status"
    double Size = 0.0;                               // "size"
    std::optional<platform::DateTimeOffset> Length;  // "length", ISO 8601 with an offset
    std::vector<platform::json::Json> Flags;         // "flags", kept as JSON
    std::string StereoMode;                          // "stereo_mode"
    std::string ScreenType;                          // "screen_type"
    std::string VideoUrl;                            // "video_url"
    std::string ThumbnailUrl;                        // "thumbnail_url"

    // One item; none (and the reason in `error`) when a member has the wrong shape.
    static std::optional<FamilyPortalVideosResponse> Read(const platform::json::Json& json,
                                                          std::string& error);
    // The whole answer, a JSON array of items; `isNull` for no text or the JSON null. None for text
    // that is not JSON, a value that is neither an array nor null, or an item that does not read.
    struct ListReading {
        bool isNull = false;
        std::vector<FamilyPortalVideosResponse> items;
    };
    static std::optional<ListReading> ReadList(const std::string& text, std::string& error);
};

}  // namespace tessel
