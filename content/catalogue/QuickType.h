#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

// Generated models of the catalogue answer, kept beside the records. Their readers are strict where
// ApiVideo's are tolerant: a content type other than "vrvideo" or a packing other than "" and
// "TopBottom" fails the whole read.
namespace QuickType {

enum class ContentType : int32_t { Vrvideo = 0 };
enum class StereoPacking : int32_t { Empty = 0, TopBottom = 1 };

// One converter's outcome: the value, or the reason it could not be read or written.
template <class T>
struct Converted {
    std::optional<T> value;
    std::string error;
};

// "content_type": "vrvideo" or null (no value); written only for Vrvideo.
struct ContentTypeConverter {
    static Converted<std::optional<ContentType>> ReadJson(const platform::json::Json& value);
    static Converted<platform::json::OrderedJson> WriteJson(ContentType value);
};

// "stereo_packing": null or "" is Empty, "TopBottom" is TopBottom; written as "" and "TopBottom".
struct StereoPackingConverter {
    static Converted<StereoPacking> ReadJson(const platform::json::Json& value);
    static Converted<platform::json::OrderedJson> WriteJson(StereoPacking value);
};

// The reader settings the models share: metadata members are ignored like any unknown member, dates
// stay text (read as universal time when a caller parses one), and the two converters above apply.
struct ReaderSettings {
    bool ignoreMetadataMembers = true;
    bool parseDates = false;
    bool datesAreUniversal = true;
};
struct Converter {
    static constexpr ReaderSettings Settings{};
};

// Every member is absent when missing or null, and left out of written JSON when absent.
struct Content {
    std::optional<std::string> PublicToken;                 // "public_token"
    std::optional<std::string> Name;                        // "name"
    std::optional<std::string> Description;                 // "description"
    std::optional<QuickType::ContentType> ContentType;      // "content_type"
    std::optional<std::string> ThumbnailPath;               // "thumbnail_path" (a URI)
    std::optional<std::string> VideoPath;                   // "video_path" (a URI)
    std::optional<QuickType::StereoPacking> StereoPacking;  // "stereo_packing"

    static Converted<Content> FromJson(const platform::json::Json& json);
    Converted<platform::json::OrderedJson> ToJson() const;
};

struct ApiContent {
    std::optional<std::string> PublicToken;        // "public_token"
    std::optional<std::string> Name;               // "name"
    std::optional<std::vector<Content>> Contents;  // "contents"

    static Converted<ApiContent> FromJson(const platform::json::Json& json);
    Converted<platform::json::OrderedJson> ToJson() const;

    // A whole answer: a JSON array of ApiContent.
    static Converted<std::vector<ApiContent>> FromJsonText(std::string_view text);
    static Converted<std::string> ToJsonText(const std::vector<ApiContent>& contents);
};

}  // namespace QuickType
