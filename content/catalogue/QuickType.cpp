/*
 * Turns catalogue JSON into the models and back, handing on each outcome as a Converted whose
 * value is empty on failure. Reading runs from FromJsonText through ApiContent::FromJson to
 * Content::FromJson, which uses the two enum converters; ToJsonText walks the same levels for
 * writing. The first failure ends the whole walk and its message travels up unchanged, so a caller
 * gets a complete result or none. No state is kept between calls.
 */
#include "content/catalogue/QuickType.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace QuickType {

using platform::json::Json;
using platform::json::OrderedJson;

namespace {

// T appears only in the return type, so callers have to name it. The empty value is what marks the
// failure: callers here test value and never the error text.
template <class T>
Converted<T> Failed(std::string error) {
    return {std::nullopt, std::move(error)};
}

// The text members of a model; the first member that is not text fails the read.
bool ReadTexts(platform::json::JsonReader& reader,
               std::initializer_list<std::pair<std::string_view, std::optional<std::string>*>> members,
               std::string& error) {
    // The members are filled in before the error check, so on failure some may already be set; the
    // callers then drop the half-read model. If several members fail, only the first reported
    // error is passed on.
    for (auto [key, field] : members) {
        reader.Read(key, *field);
    }
    if (!reader.Ok()) {
        error = reader.Errors().front();
        return false;
    }
    return true;
}

}  // namespace

// Two optionals are nested here: the outer one says whether the read worked, the inner one whether
// there is a content type.
Converted<std::optional<ContentType>> ContentTypeConverter::ReadJson(const Json& value) {
    if (value.is_null()) {
        // The empty inner optional is spelled out because a plain nullopt would empty the outer
        // one and turn a legal null into a failure.
        return {std::optional<ContentType>(), {}};
    }
    // The type test must come first, as get_ref needs a value that holds a string. The match is
    // exact, so "VRVideo" fails.
    if (value.is_string() && value.get_ref<const std::string&>() == "vrvideo") {
        return {ContentType::Vrvideo, {}};
    }
    return Failed<std::optional<ContentType>>("Cannot unmarshal type ContentType");
}

// Fails only for a number cast to the enum without a matching enumerator, such as 1.
Converted<OrderedJson> ContentTypeConverter::WriteJson(ContentType value) {
    if (value == ContentType::Vrvideo) {
        return {OrderedJson("vrvideo"), {}};
    }
    return Failed<OrderedJson>("Cannot marshal type ContentType");
}

// Unlike a content type, a packing has no "no value" outcome: null and "" both give Empty. A
// caller that must tell null from "" has to test for null before calling.
Converted<StereoPacking> StereoPackingConverter::ReadJson(const Json& value) {
    if (value.is_null()) {
        return {StereoPacking::Empty, {}};
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.empty()) {
            return {StereoPacking::Empty, {}};
        }
        if (text == "TopBottom") {
            return {StereoPacking::TopBottom, {}};
        }
    }
    // Reached by values that are neither null nor text, such as 1, and by other texts, such as
    // "topbottom".
    return Failed<StereoPacking>("Cannot unmarshal type StereoPacking");
}

Converted<OrderedJson> StereoPackingConverter::WriteJson(StereoPacking value) {
    // There is no default case; a value outside the enum, such as 2, leaves the switch and becomes
    // the failure below.
    switch (value) {
        case StereoPacking::Empty:
            return {OrderedJson(""), {}};
        case StereoPacking::TopBottom:
            return {OrderedJson("TopBottom"), {}};
    }
    return Failed<OrderedJson>("Cannot marshal type StereoPacking");
}

Converted<Content> Content::FromJson(const Json& json) {
    if (!json.is_object()) {
        return Failed<Content>("expected an object, got " + std::string(json.type_name()));
    }
    Content content;
    platform::json::JsonReader r(json);
    std::string error;
    if (!ReadTexts(r,
                   {{"public_token", &content.PublicToken},
                    {"name", &content.Name},
                    {"description", &content.Description},
                    {"thumbnail_path", &content.ThumbnailPath},
                    {"video_path", &content.VideoPath}},
                   error)) {
        return Failed<Content>(error);
    }
    // A null may go to the converter, which answers it with a success holding no type, so
    // ContentType stays absent.
    if (const Json* type = r.Find("content_type"); type != nullptr) {
        auto read = ContentTypeConverter::ReadJson(*type);
        if (!read.value) {
            return Failed<Content>(read.error);
        }
        // One dereference removes only the Converted layer; what is assigned is still an optional.
        content.ContentType = *read.value;
    }
    // A null packing is a skipped member, not Empty.
    if (const Json* packing = r.Find("stereo_packing"); packing != nullptr && !packing->is_null()) {
        // An empty text does get here and sets the member to Empty, so "" is written back as "",
        // while null is left out when written.
        auto read = StereoPackingConverter::ReadJson(*packing);
        if (!read.value) {
            return Failed<Content>(read.error);
        }
        content.StereoPacking = *read.value;
    }
    return {std::move(content), {}};
}

// The order of the writes is the order of the members in the JSON, which is why the two enum
// members sit between the text members instead of being grouped.
Converted<OrderedJson> Content::ToJson() const {
    platform::json::OrderedJsonWriter w;
    using platform::json::Omit;
    w.Write("public_token", PublicToken, Omit::IfNull);
    w.Write("name", Name, Omit::IfNull);
    w.Write("description", Description, Omit::IfNull);
    if (ContentType) {
        auto written = ContentTypeConverter::WriteJson(*ContentType);
        // The converter returns the same type as this method, so its failure can be passed on as
        // it is; the members written so far are discarded.
        if (!written.value) {
            return written;
        }
        w.Write("content_type", *written.value);
    }
    w.Write("thumbnail_path", ThumbnailPath, Omit::IfNull);
    w.Write("video_path", VideoPath, Omit::IfNull);
    if (StereoPacking) {
        auto written = StereoPackingConverter::WriteJson(*StereoPacking);
        if (!written.value) {
            return written;
        }
        w.Write("stereo_packing", *written.value);
    }
    return {w.Take(), {}};
}

Converted<ApiContent> ApiContent::FromJson(const Json& json) {
    if (!json.is_object()) {
        return Failed<ApiContent>("expected an object, got " + std::string(json.type_name()));
    }
    ApiContent api;
    platform::json::JsonReader r(json);
    std::string error;
    if (!ReadTexts(r, {{"public_token", &api.PublicToken}, {"name", &api.Name}}, error)) {
        return Failed<ApiContent>(error);
    }
    // Missing or null leaves Contents absent, while [] gives a present, empty vector. ToJson keeps
    // that difference: the first is left out, the second is written as an empty array.
    if (const Json* contents = r.Find("contents"); contents != nullptr && !contents->is_null()) {
        if (!contents->is_array()) {
            return Failed<ApiContent>("contents: expected an array, got " +
                                      std::string(contents->type_name()));
        }
        std::vector<Content> items;
        // One bad item fails the whole catalogue entry, and a null item counts as bad because
        // Content::FromJson accepts only objects.
        for (const Json& item : *contents) {
            auto read = Content::FromJson(item);
            if (!read.value) {
                return Failed<ApiContent>(read.error);
            }
            items.push_back(std::move(*read.value));
        }
        api.Contents = std::move(items);
    }
    return {std::move(api), {}};
}

Converted<OrderedJson> ApiContent::ToJson() const {
    platform::json::OrderedJsonWriter w;
    using platform::json::Omit;
    w.Write("public_token", PublicToken, Omit::IfNull);
    w.Write("name", Name, Omit::IfNull);
    if (Contents) {
        auto array = OrderedJson::array();
        for (const Content& item : *Contents) {
            auto written = item.ToJson();
            if (!written.value) {
                return written;
            }
            array.push_back(std::move(*written.value));
        }
        w.Write("contents", array);
    }
    return {w.Take(), {}};
}

// The top level must be an array: the text "null" parses but is refused. The text "[]" is a
// success with an empty vector, so test value itself and not whether the vector has items.
Converted<std::vector<ApiContent>> ApiContent::FromJsonText(std::string_view text) {
    std::string error;
    auto json = platform::json::Parse(text, &error);
    if (!json) {
        return Failed<std::vector<ApiContent>>(error);
    }
    if (!json->is_array()) {
        return Failed<std::vector<ApiContent>>("expected an array, got " + std::string(json->type_name()));
    }
    std::vector<ApiContent> answer;
    for (const Json& item : *json) {
        // For [{}, 5] the first element gives an ApiContent with no members set, then the second
        // fails and the first is dropped with it.
        auto read = FromJson(item);
        if (!read.value) {
            return Failed<std::vector<ApiContent>>(read.error);
        }
        answer.push_back(std::move(*read.value));
    }
    return {std::move(answer), {}};
}

Converted<std::string> ApiContent::ToJsonText(const std::vector<ApiContent>& contents) {
    auto array = OrderedJson::array();
    for (const ApiContent& item : contents) {
        auto written = item.ToJson();
        if (!written.value) {
            // The error is wrapped anew because the item's outcome holds JSON while this method's
            // holds text.
            return Failed<std::string>(written.error);
        }
        array.push_back(std::move(*written.value));
    }
    return {platform::json::Dump(array), {}};
}

}  // namespace QuickType
