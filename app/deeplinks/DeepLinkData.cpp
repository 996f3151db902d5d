/*
 * Builds, writes and reads the payload passed along when one application launches another. A
 * sender starts with FromThisApp and turns the result into text; a receiver hands text to Parse,
 * which gives a complete result or none, not a partly read one.
 */
#include "app/deeplinks/DeepLinkData.h"

#include "app/seams/AppSeams.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace tessel {

DeepLinkData DeepLinkData::FromThisApp(std::optional<std::string> extraData,
                                       std::optional<std::string> roomId) {
    DeepLinkData data;
    data.SenderAppId = AppIdFromConfig();
    data.MultiplayerRoomId = std::move(roomId);
    data.ExtraData = std::move(extraData);
    return data;
}

platform::json::OrderedJson DeepLinkData::ToJson() const {
    using platform::json::Omit;
    platform::json::OrderedJsonWriter writer;
    writer.Write("SenderAppId", SenderAppId, Omit::IfNull);
    writer.Write("MultiplayerRoomId", MultiplayerRoomId, Omit::IfNull);
    // Only an absent value is dropped; empty text is still written, as "ExtraData":"".
    writer.Write("ExtraData", ExtraData, Omit::IfNull);
    writer.Write("DeviceId", DeviceId, Omit::IfNull);
    return writer.Take();
}

std::string DeepLinkData::ToJsonText() const {
    return platform::json::Dump(ToJson());
}

std::optional<DeepLinkData> DeepLinkData::Parse(std::string_view text, std::string* error) {
    std::optional<platform::json::Json> parsed = platform::json::Parse(text, error);
    if (!parsed) {
        return std::nullopt;
    }
    // Valid JSON can also be an array or a bare value, such as [1,2], which has no members to
    // read.
    if (!parsed->is_object()) {
        if (error) {
            *error = "the payload is not a JSON object";
        }
        return std::nullopt;
    }
    DeepLinkData data;
    platform::json::JsonReader reader(*parsed, platform::json::NameMatch::Exact);
    reader.Read("SenderAppId", data.SenderAppId);
    reader.Read("MultiplayerRoomId", data.MultiplayerRoomId);
    reader.Read("ExtraData", data.ExtraData);
    reader.Read("DeviceId", data.DeviceId);
    // One test after the four reads covers them all; the caller is told only the first error.
    if (!reader.Ok()) {
        if (error) {
            *error = reader.Errors().front();
        }
        return std::nullopt;
    }
    return data;
}

}  // namespace tessel
