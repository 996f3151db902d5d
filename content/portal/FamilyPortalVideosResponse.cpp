/*
 * Reads the portal's videos answer strictly: the text goes to ReadList, which parses it and hands
 * each array item to Read. The first thing that does not fit ends the reading with no value and a
 * reason in `error`, so callers get either the whole list or nothing. An absent answer is told
 * apart from an empty list by `isNull`.
 */
#include "content/portal/FamilyPortalVideosResponse.h"

#include "platform/json/JsonReader.h"

namespace tessel {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

std::optional<FamilyPortalVideosResponse> FamilyPortalVideosResponse::Read(const platform::json::Json& json,
                                                                           std::string& error) {
    if (!json.is_object()) {
        error = "a video is not an object";
        return std::nullopt;
    }
    FamilyPortalVideosResponse video;
    platform::json::JsonReader r(json);
    r.Read("id", video.Id);
    r.Read("name", video.Name);
    r.Read("description", video.Description);
    r.Read("awsurl", video.Awsurl);
    r.Read("imgurl", video.Imgurl);
    r.Read("status", video.Status);
    r.Read("size", video.Size);
    r.Read("flags", video.Flags);
    r.Read("stereo_mode", video.StereoMode);
    r.Read("screen_type", video.ScreenType);
    r.Read("video_url", video.VideoUrl);
    r.Read("thumbnail_url", video.ThumbnailUrl);
    // Read as text first and parsed below, once the reader has found no errors.
    std::optional<std::string> length;
    r.Read("length", length);
    // Checked once after all members have been read; only the first error is reported.
    if (!r.Ok()) {
        error = r.Errors().front();
        return std::nullopt;
    }
    if (length) {
        video.Length = platform::DateTimeOffset::ParseIso8601(*length);
        if (!video.Length) {
            error = "\"length\" is not a date and time with an offset: " + *length;
            return std::nullopt;
        }
    }
    return video;
}

std::optional<FamilyPortalVideosResponse::ListReading> FamilyPortalVideosResponse::ReadList(
    const std::string& text, std::string& error) {
    ListReading reading;
    // Blank text gives `isNull`, while "[]" gives an empty list with `isNull` false.
    if (IsBlank(text)) {
        reading.isNull = true;
        return reading;
    }
    std::optional<platform::json::Json> json = platform::json::Parse(text, &error);
    if (!json) {
        return std::nullopt;
    }
    if (json->is_null()) {
        reading.isNull = true;
        return reading;
    }
    if (!json->is_array()) {
        error = "the videos answer is not a list";
        return std::nullopt;
    }
    for (const platform::json::Json& item : *json) {
        // If the third of three items fails, the two already read are dropped with it.
        std::optional<FamilyPortalVideosResponse> video = Read(item, error);
        if (!video) {
            return std::nullopt;
        }
        reading.items.push_back(std::move(*video));
    }
    return reading;
}

}  // namespace tessel
